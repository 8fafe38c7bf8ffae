#pragma once

#include "engine/platform/PlatformLog.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace Engine {

/// A text file that keeps every log entry of a run, one line each (local time, level, channel, message),
/// with the stack of errors, asserts and exceptions below the line. The file of the previous run is kept
/// as "<name>.1" (and older ones as ".2", ".3", ... up to `keptFiles`); a file that grows past `maxBytes`
/// during a run is moved aside the same way and started again. Every line is flushed at once, so a killed
/// process leaves everything it logged.
class LogFile {
public:
    static constexpr std::uintmax_t DefaultMaxBytes = 4u * 1024u * 1024u;
    static constexpr int DefaultKeptFiles = 3;

    /// Moves the earlier files aside and opens `path` anew. On failure returns nothing and sets `error`.
    static std::unique_ptr<LogFile> Open(const std::filesystem::path& path, std::string& error,
                                         std::uintmax_t maxBytes = DefaultMaxBytes,
                                         int keptFiles = DefaultKeptFiles);
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    void Write(const LogEntry& entry);
    const std::filesystem::path& path() const { return path_; }

    /// True for the kinds of entry whose stack the file keeps below the line.
    static bool KeepsStack(LogType type);
    /// The text of one entry as the file holds it, without the time in front.
    static std::string Format(const LogEntry& entry);
    /// "<path>.<index>", the name of an older file.
    static std::filesystem::path OlderFile(const std::filesystem::path& path, int index);

private:
    LogFile(std::filesystem::path path, std::uintmax_t maxBytes, int keptFiles);
    /// Shifts "<name>.1".. up by one (dropping the oldest) and moves the current file to "<name>.1".
    static void MoveAside(const std::filesystem::path& path, int keptFiles);
    std::optional<std::string> Reopen();

    std::filesystem::path path_;
    std::uintmax_t maxBytes_;
    int keptFiles_;
    std::FILE* file_ = nullptr;
    std::uintmax_t written_ = 0;
};

} // namespace Engine
