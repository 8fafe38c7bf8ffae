/*
 * Turns both forms of Trace into one LogItem, then picks the platform log's call by whether a
 * context object came with it.
 */
#include "logging/EngineLogHandler.h"

namespace Game::Logging {

void EngineLogHandler::Trace(LogTag tag, LogType type, std::string_view message) {
    Write(LogItem{tag, type, std::string(message), nullptr});
}

void EngineLogHandler::Trace(LogTag tag, LogType type, const Engine::Object* context,
                             std::string_view message) {
    Write(LogItem{tag, type, std::string(message), context});
}

void EngineLogHandler::Write(const LogItem& item) {
    const std::string tagText = ToString(item.Tag);
    // A null context takes the call without an object, even when the longer Trace passed it.
    if (item.Context == nullptr) {
        Engine::PlatformLog::Write(item.Type, tagText, item.Message);
        return;
    }
    Engine::PlatformLog::Write(item.Type, tagText, item.Message, item.Context);
}

} // namespace Game::Logging
