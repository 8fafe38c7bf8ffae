#pragma once

#include <ctime>
#include <filesystem>
#include <optional>
#include <string>

namespace Game::Replay {

class ReplayWriter;

/// Where the replay of a run that stalled or failed goes: "replay-YYYYMMDD-HHMMSS.twr" (UTC) in the data
/// folder, beside the log; "-2", "-3" … are added when a replay of the same second exists.
class ReplayFileName {
public:
    static constexpr int MaxAttempts = 20;

    /// The name for `time`; `attempt` 1 is the plain name.
    static std::string For(std::time_t time, int attempt = 1);
    /// Writes `writer`'s recording under the first free name in `folder`; the path written, or nothing
    /// with `error` set.
    static std::optional<std::filesystem::path>
    WriteNew(const ReplayWriter& writer, const std::filesystem::path& folder, std::string& error);

    /// The same name into `buffer` from a signal handler (no allocation, no locale, no time zone).
    /// Returns false when it does not fit.
    static bool FormatForCrash(char* buffer, std::size_t size, const char* folder, std::time_t time,
                               int attempt) noexcept;
};

} // namespace Game::Replay
