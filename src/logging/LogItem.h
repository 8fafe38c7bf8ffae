#pragma once

#include "engine/platform/PlatformLog.h"
#include "logging/LogTag.h"

#include <string>

namespace Game::Logging {

/// The levels of the facade are those of the platform log.
using LogType = Engine::LogType;

/// One message on its way from Log to the platform log.
struct LogItem {
    LogTag Tag = LogTag::Common;
    LogType Type = LogType::Log;
    std::string Message;
    const Engine::Object* Context = nullptr; ///< The scene object or asset the message is about, if any.
};

} // namespace Game::Logging
