/*
 * Lets a test read what was logged while it ran. The constructor adds a listener that appends to a
 * public list, and the destructor takes it away and restores the echo setting.
 */
#pragma once

#include "engine/platform/PlatformLog.h"

#include <algorithm>
#include <string>
#include <vector>

namespace TestSupport {

/// Collects every platform log entry written while it lives, and mutes the standard error echo.
class LogCapture {
public:
    // The echo setting is read before it is switched off, so captures that are nested put back
    // what they found.
    LogCapture() : echo_(Engine::PlatformLog::Echo()) {
        Engine::PlatformLog::SetEcho(false);
        token_ =
            Engine::PlatformLog::AddListener([this](const Engine::LogEntry& e) { entries.push_back(e); });
    }
    ~LogCapture() {
        Engine::PlatformLog::RemoveListener(token_);
        Engine::PlatformLog::SetEcho(echo_);
    }
    // The listener holds `this`: a copy would receive no entries, and its destructor would remove
    // the listener of the original.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool Contains(const std::string& message) const {
        return std::any_of(entries.begin(), entries.end(),
                           [&](const auto& e) { return e.message == message; });
    }
    bool Contains(Engine::LogType type, const std::string& message) const {
        return std::any_of(entries.begin(), entries.end(),
                           [&](const auto& e) { return e.type == type && e.message == message; });
    }
    std::size_t Count(Engine::LogType type) const {
        return static_cast<std::size_t>(
            std::count_if(entries.begin(), entries.end(), [&](const auto& e) { return e.type == type; }));
    }

    std::vector<Engine::LogEntry> entries;

private:
    bool echo_;
    int token_ = 0;
};

} // namespace TestSupport
