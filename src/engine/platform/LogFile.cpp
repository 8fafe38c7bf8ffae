/*
 * Writes formatted log entries to one open file and limits its size by shifting older files along.
 * Opening and outgrowing the limit take the same path: move the files aside, then reopen an empty
 * one, which also resets the byte count. A null stream marks a file that could not be reopened,
 * and later entries are then dropped. Nothing here locks, so calls on one LogFile must not
 * overlap.
 */
#include "engine/platform/LogFile.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <fmt/format.h>
#include <system_error>

namespace Engine {
namespace {

std::string LocalTimeText() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    return fmt::format("{0:04}-{1:02}-{2:02} {3:02}:{4:02}:{5:02}.{6:03}", local.tm_year + 1900,
                       local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, millis);
}

} // namespace

std::unique_ptr<LogFile> LogFile::Open(const std::filesystem::path& path, std::string& error,
                                       std::uintmax_t maxBytes, int keptFiles) {
    std::unique_ptr<LogFile> log(new LogFile(path, maxBytes, keptFiles < 0 ? 0 : keptFiles));
    // Has to come before Reopen, whose "w" mode empties whatever still stands at the path.
    MoveAside(path, log->keptFiles_);
    if (const auto failure = log->Reopen()) {
        error = *failure;
        return nullptr;
    }
    return log;
}

LogFile::LogFile(std::filesystem::path path, std::uintmax_t maxBytes, int keptFiles)
    : path_(std::move(path)), maxBytes_(maxBytes), keptFiles_(keptFiles) {}

LogFile::~LogFile() {
    if (file_ != nullptr) {
        std::fclose(file_);
    }
}

std::filesystem::path LogFile::OlderFile(const std::filesystem::path& path, int index) {
    return std::filesystem::path(path.string() + "." + std::to_string(index));
}

void LogFile::MoveAside(const std::filesystem::path& path, int keptFiles) {
    // Errors are ignored because missing older files are normal, as on a first run.
    std::error_code ignored;
    if (keptFiles <= 0) {
        std::filesystem::remove(path, ignored);
        return;
    }
    std::filesystem::remove(OlderFile(path, keptFiles), ignored);
    // Runs from the highest index down so that each name is free before a file moves to it. With
    // keptFiles 3, ".3" is removed, ".2" becomes ".3", ".1" becomes ".2", and the current file
    // then becomes ".1".
    for (int index = keptFiles - 1; index >= 1; --index) {
        std::filesystem::rename(OlderFile(path, index), OlderFile(path, index + 1), ignored);
    }
    std::filesystem::rename(path, OlderFile(path, 1), ignored);
}

std::optional<std::string> LogFile::Reopen() {
    if (file_ != nullptr) {
        std::fclose(file_);
        file_ = nullptr;
    }
    written_ = 0;
    file_ = std::fopen(path_.c_str(), "w");
    if (file_ == nullptr) {
        return fmt::format("cannot write the log file '{0}': {1}", path_.string(), std::strerror(errno));
    }
    return std::nullopt;
}

bool LogFile::KeepsStack(LogType type) {
    return type == LogType::Error || type == LogType::Assert || type == LogType::Exception;
}

std::string LogFile::Format(const LogEntry& entry) {
    std::string text = "[";
    text.append(LogTypeName(entry.type)).append("] ");
    if (!entry.tag.empty()) {
        text.append("[").append(entry.tag).append("] ");
    }
    text.append(entry.message).append("\n");
    if (KeepsStack(entry.type)) {
        std::size_t start = 0;
        // Indents the stack line by line. A final newline adds no blank line: for "a\nb\n" start
        // goes 0, 2, 4 and the loop ends at the size, 4.
        while (start < entry.stackTrace.size()) {
            std::size_t end = entry.stackTrace.find('\n', start);
            if (end == std::string::npos) {
                end = entry.stackTrace.size();
            }
            text.append("    ").append(entry.stackTrace, start, end - start).append("\n");
            start = end + 1;
        }
    }
    return text;
}

void LogFile::Write(const LogEntry& entry) {
    if (file_ == nullptr) {
        return;
    }
    const std::string line = LocalTimeText() + " " + Format(entry);
    // Checked before writing, so entries are not split between files. With a limit of 100 and 90
    // written, a line of 10 still fits and one of 11 starts a new file. An empty file takes a line
    // of any length, since moving it aside would gain no room.
    if (written_ > 0 && written_ + line.size() > maxBytes_) {
        std::fclose(file_);
        file_ = nullptr;
        MoveAside(path_, keptFiles_);
        if (Reopen()) {
            return; // the folder went away: the run goes on without its file
        }
    }
    written_ += std::fwrite(line.data(), 1, line.size(), file_);
    std::fflush(file_);
}

} // namespace Engine
