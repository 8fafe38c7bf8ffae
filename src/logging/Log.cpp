#include "logging/Log.h"

#include "logging/EngineLogHandler.h"

namespace Game::Logging {

void Log::Trace(LogTag tag, LogType type, std::string_view message) {
    Handler().Trace(tag, type, message);
}

void Log::Trace(LogTag tag, LogType type, const Engine::Object* context, std::string_view message) {
    Handler().Trace(tag, type, context, message);
}

bool Log::IsTraceRequired(LogType /*type*/, LogTag /*tag*/) {
    return true;
}

ILogHandler& Log::Handler() {
    // Never destroyed, so that messages written while the process exits still have a handler.
    static ILogHandler* const handler = new EngineLogHandler();
    return *handler;
}

} // namespace Game::Logging
