// The commit marker of a save folder ("Generation.commit"). Properties: nothing crashes or is undefined, and
// a marker that was read is written in a text that reads back as the same marker.

#include "FuzzSupport.h"
#include "persistence/CommitMarker.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Quiet();
    std::string error;
    const auto marker = Game::Persistence::CommitMarker::Parse(Fuzz::Bytes(data, size), error);
    if (!marker) {
        return 0;
    }
    std::string text;
    try {
        text = marker->ToText();
    } catch (const std::exception&) {
        return 0; // a record name that is no UTF-8 cannot be written: no pass names such a record
    }
    const auto again = Game::Persistence::CommitMarker::Parse(text, error);
    if (!again || !(*again == *marker)) {
        Fuzz::Finding("a marker does not read back: " + error);
    }
    return 0;
}
