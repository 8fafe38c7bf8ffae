/*
 * Appends mission events to a file from a background thread. Report formats the line on the
 * caller's thread and queues it; Run takes lines one at a time and passes them to WriteLine, which
 * opens, rotates and writes the file. The mutex guards the queue, the flags and the stored
 * failure, while descriptor and size belong to the writer until it is joined. Failures travel the
 * other way: Fail stores the first one, and ReportFailure logs it on the thread of a later caller.
 */
#include "services/analytics/JsonLinesAnalyticsService.h"

#include "engine/platform/PlatformLog.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <random>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace Game::Services {

namespace {

std::string NewSession() {
    std::random_device device;
    // Two draws fill the upper and lower halves: 1 and 2 give "0000000100000002".
    const std::uint64_t value = (static_cast<std::uint64_t>(device()) << 32) ^ device();
    return fmt::format("{0:016x}", value);
}

std::string UtcNow() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    // Taken from the same `now` as the seconds, so both parts describe one instant.
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    // gmtime_r fills the caller's buffer; gmtime would share a static one between threads.
    gmtime_r(&seconds, &utc);
    return fmt::format("{0:04}-{1:02}-{2:02}T{3:02}:{4:02}:{5:02}.{6:03}Z", utc.tm_year + 1900,
                       utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec,
                       static_cast<int>(millis));
}

std::string SystemError(int error) {
    return std::strerror(error);
}

} // namespace

JsonLinesAnalyticsService::JsonLinesAnalyticsService(std::filesystem::path path, std::uintmax_t rotateAt)
    : file(std::move(path)), rotateBytes(rotateAt), session(NewSession()), writer([this] { Run(); }) {}

JsonLinesAnalyticsService::~JsonLinesAnalyticsService() {
    {
        // Set under the mutex, so the writer cannot miss it between testing its condition and
        // going to sleep.
        std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_all();
    // The join must come before Close, because the writer uses the descriptor until it ends, and
    // before ReportFailure, so that a failure on the last lines is still logged.
    writer.join();
    Close();
    ReportFailure();
}

// "analytics.jsonl" becomes "analytics.1.jsonl" in the same folder.
std::filesystem::path JsonLinesAnalyticsService::RotatedFile() const {
    std::filesystem::path rotated = file;
    rotated.replace_filename(file.stem().string() + ".1" + file.extension().string());
    return rotated;
}

std::string JsonLinesAnalyticsService::Line(const MissionEvent& event) const {
    // The ordered variant keeps the keys in insertion order; the plain json type would sort them.
    nlohmann::ordered_json line;
    line["event"] = ToString(event.status);
    line["time"] = UtcNow();
    line["session"] = session;
    line["missionType"] = event.type;
    line["missionName"] = event.name;
    line["missionId"] = event.id;
    if (event.score) {
        line["score"] = *event.score;
    }
    line["attempt"] = event.attempt;
    line["isTutorial"] = event.isTutorial;
    // Without an indent, dump puts everything on one line and escapes line feeds inside strings,
    // which keeps one event per line.
    return line.dump();
}

void JsonLinesAnalyticsService::Report(const MissionEvent& event) {
    ReportFailure();
    // Built before locking, so the writer is not held up by formatting, and the time is that of
    // the report, not of the write.
    std::string text = Line(event);
    text.push_back('\n');
    {
        std::lock_guard lock(mutex);
        queue.push_back(std::move(text));
    }
    wake.notify_one();
}

void JsonLinesAnalyticsService::Flush() {
    {
        std::unique_lock lock(mutex);
        // An empty queue is not enough: Run removes a line before writing it, so the last one may
        // still be on its way.
        idle.wait(lock, [this] { return queue.empty() && !writing; });
    }
    ReportFailure();
}

void JsonLinesAnalyticsService::Run() {
    std::unique_lock lock(mutex);
    for (;;) {
        wake.wait(lock, [this] { return stopping || !queue.empty(); });
        if (queue.empty()) {
            return; // stopping, and everything is written
        }
        std::string line = std::move(queue.front());
        queue.pop_front();
        writing = true;
        // Released during the write so that Report never waits for the disk, and because Fail
        // locks this same mutex.
        lock.unlock();
        WriteLine(line);
        lock.lock();
        writing = false;
        if (queue.empty()) {
            idle.notify_all();
        }
    }
}

bool JsonLinesAnalyticsService::Open() {
    if (descriptor >= 0) {
        return true;
    }
    descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (descriptor < 0) {
        Fail(fmt::format("cannot open {0} ({1})", file.string(), SystemError(errno)));
        return false;
    }
    struct stat status {};
    // The file may hold lines from earlier runs, so counting starts from its real size.
    size = ::fstat(descriptor, &status) == 0 ? static_cast<std::uintmax_t>(status.st_size) : 0;
    return true;
}

void JsonLinesAnalyticsService::Close() {
    if (descriptor >= 0) {
        ::close(descriptor);
        descriptor = -1;
    }
}

void JsonLinesAnalyticsService::WriteLine(const std::string& line) {
    if (!Open()) {
        return;
    }
    // With a limit of 1000, a size of 950 and a line of 80 bytes rotate first, since 1030 is over.
    // An empty file is never rotated, so a line longer than the limit is still written.
    if (size > 0 && size + line.size() > rotateBytes) {
        Close();
        std::error_code error;
        std::filesystem::rename(file, RotatedFile(), error);
        if (error) {
            // Not fatal: the old file is opened again and grows past the limit, and the next line
            // tries the rename again.
            Fail(fmt::format("cannot move {0} aside ({1})", file.string(), error.message()));
        }
        if (!Open()) {
            return;
        }
    }
    std::size_t written = 0;
    while (written < line.size()) {
        // write may accept only part of the line; the loop continues from the first byte not yet
        // written.
        const ssize_t count = ::write(descriptor, line.data() + written, line.size() - written);
        // A signal interrupted the call before any byte was written, so it is simply repeated.
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            Fail(fmt::format("cannot write to {0} ({1})", file.string(), SystemError(errno)));
            // The next event tries again with a fresh descriptor.
            Close();
            return;
        }
        written += static_cast<std::size_t>(count);
    }
    size += written;
}

void JsonLinesAnalyticsService::Fail(std::string reason) {
    std::lock_guard lock(mutex);
    // Later failures are ignored, both while the first waits to be logged and after it has been.
    if (!failure && !failureLogged) {
        failure = std::move(reason);
    }
}

void JsonLinesAnalyticsService::ReportFailure() {
    std::string reason;
    {
        std::lock_guard lock(mutex);
        if (!failure) {
            return;
        }
        reason = std::move(*failure);
        failure.reset();
        failureLogged = true;
    }
    // Logged after the lock is released, so the writer is not blocked meanwhile.
    Engine::PlatformLog::ClassMessage(
        Engine::LogType::Warning, "Analytics",
        fmt::format("{0}; mission events are dropped while the file cannot be written", reason));
}

} // namespace Game::Services
