// The player preferences file ("prefs.json"). Properties: nothing crashes or is undefined; what was read is
// written in a text that reads back as the same entries.

#include "FuzzSupport.h"
#include "engine/platform/PlayerPrefsFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Quiet();
    const Engine::PlayerPrefsFile::ParseResult read = Engine::PlayerPrefsFile::Parse(Fuzz::Bytes(data, size));
    for (const std::string& problem : read.problems) {
        Fuzz::CheckMessageLength(problem);
    }
    const std::string written = Engine::PlayerPrefsFile::Serialize(read.entries);
    const Engine::PlayerPrefsFile::ParseResult again = Engine::PlayerPrefsFile::Parse(written);
    if (!again.problems.empty() || Engine::PlayerPrefsFile::Serialize(again.entries) != written) {
        Fuzz::Finding("the written preferences do not read back: " + written.substr(0, 300));
    }
    return 0;
}
