/*
 * Declares the two entry points through which a message, with or without a context object, reaches
 * a log handler.
 */
#pragma once

#include "logging/LogItem.h"

#include <string_view>

namespace Game::Logging {

/// Receives every message of Log.
class ILogHandler {
public:
    virtual ~ILogHandler() = default;
    virtual void Trace(LogTag tag, LogType type, std::string_view message) = 0;
    virtual void Trace(LogTag tag, LogType type, const Engine::Object* context, std::string_view message) = 0;
};

} // namespace Game::Logging
