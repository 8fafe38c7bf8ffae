// The storage settings file (content/settings/storage.json). Properties: nothing crashes or is undefined,
// and no log line grows with the input: a message about the file never quotes it (it holds the key).

#include "FuzzSupport.h"
#include "persistence/StorageSettings.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Quiet();
    static std::vector<std::string> messages;
    static const int listener = Engine::PlatformLog::AddListener(
        [](const Engine::LogEntry& entry) { messages.push_back(entry.message); });
    (void)listener;
    messages.clear();
    const Game::Persistence::StorageSettings settings =
        Game::Persistence::StorageSettings::Parse(std::string(Fuzz::Bytes(data, size)), "storage.json");
    for (const std::string& message : messages) {
        Fuzz::CheckMessageLength(message);
        if (settings.securityKey.size() >= 8 && message.find(settings.securityKey) != std::string::npos) {
            Fuzz::Finding("a log line shows the key: " + message);
        }
    }
    return 0;
}
