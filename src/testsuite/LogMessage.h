#pragma once

#include "engine/platform/PlatformLog.h"

#include <string>

namespace Game::TestSuite {

/// One entry of the platform log as the console keeps it.
struct LogMessage {
    std::string message; ///< The channel in brackets before the text, when the entry had one.
    std::string stackTrace;
    Engine::LogType type = Engine::LogType::Log;
};

/// Errors and exceptions: the entries the console and its lines never drop to make room.
inline bool IsKeptWhenFull(Engine::LogType type) {
    return type == Engine::LogType::Error || type == Engine::LogType::Exception;
}

/// Errors, asserts and exceptions: shown red, and they raise the marker of a closed console.
inline bool IsErrorLevel(Engine::LogType type) {
    return IsKeptWhenFull(type) || type == Engine::LogType::Assert;
}

} // namespace Game::TestSuite
