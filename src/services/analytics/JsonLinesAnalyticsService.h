#pragma once

#include "services/analytics/IAnalyticsService.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace Game::Services {

/// Keeps mission events in a file, one JSON object per line, appended. A report only puts its line in a
/// queue: a writer thread writes each line with one call to the system (so every event is out of the
/// process as soon as the thread gets to it) and never holds up a frame. When the file would grow past
/// `rotateBytes`, it is renamed "<stem>.1.jsonl" (replacing the one before) and a new file begins. A write
/// that fails is logged once (on the main thread, at the next report or when the service ends); the event
/// is dropped and the game goes on.
class JsonLinesAnalyticsService final : public IAnalyticsService {
public:
    static constexpr const char* FileName = "analytics.jsonl";
    static constexpr std::uintmax_t DefaultRotateBytes = 1024 * 1024;

    explicit JsonLinesAnalyticsService(std::filesystem::path file,
                                       std::uintmax_t rotateBytes = DefaultRotateBytes);
    /// Writes what is still queued, then stops the writer.
    ~JsonLinesAnalyticsService() override;
    JsonLinesAnalyticsService(const JsonLinesAnalyticsService&) = delete;
    JsonLinesAnalyticsService& operator=(const JsonLinesAnalyticsService&) = delete;

    void Report(const MissionEvent& event) override;

    /// Waits until every queued line is written (or failed). For tests and the end of a run.
    void Flush();

    /// The line of one event (without the line feed): event name, time (UTC, milliseconds), the session of
    /// this run, then the mission's fields.
    std::string Line(const MissionEvent& event) const;

    const std::filesystem::path& File() const { return file; }
    /// The file the previous lines were moved to when the file grew too big.
    std::filesystem::path RotatedFile() const;
    const std::string& Session() const { return session; }

private:
    void Run();
    void WriteLine(const std::string& line);
    bool Open();
    void Close();
    void Fail(std::string reason);
    /// Logs a failure the writer met, once for the whole life of the service.
    void ReportFailure();

    const std::filesystem::path file;
    const std::uintmax_t rotateBytes;
    const std::string session;

    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    std::deque<std::string> queue;
    bool writing = false;
    bool stopping = false;
    std::optional<std::string> failure; ///< The first failure, until it is logged.
    bool failureLogged = false;

    // Writer thread only.
    int descriptor = -1;
    std::uintmax_t size = 0;

    std::thread writer; ///< Last: starts once everything above exists.
};

} // namespace Game::Services
