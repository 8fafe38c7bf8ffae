#pragma once

#include "logging/ILogHandler.h"

#include <string_view>

namespace Game::Logging {

/// The game's tagged logging facade. Every form ends in the handler's matching Trace; nothing is buffered
/// or filtered. The handler is an EngineLogHandler, made on first use.
class Log {
public:
    static void Trace(LogTag tag, std::string_view message) { Trace(tag, LogType::Log, message); }
    static void TraceWarning(LogTag tag, std::string_view message) { Trace(tag, LogType::Warning, message); }
    static void TraceError(LogTag tag, std::string_view message) { Trace(tag, LogType::Error, message); }

    static void Trace(LogTag tag, const Engine::Object* context, std::string_view message) {
        Trace(tag, LogType::Log, context, message);
    }
    static void TraceWarning(LogTag tag, const Engine::Object* context, std::string_view message) {
        Trace(tag, LogType::Warning, context, message);
    }
    static void TraceError(LogTag tag, const Engine::Object* context, std::string_view message) {
        Trace(tag, LogType::Error, context, message);
    }

    static void Trace(LogTag tag, LogType type, std::string_view message);
    static void Trace(LogTag tag, LogType type, const Engine::Object* context, std::string_view message);

    /// Always true: no level or channel is filtered.
    static bool IsTraceRequired(LogType type, LogTag tag);

    static ILogHandler& Handler();
};

} // namespace Game::Logging
