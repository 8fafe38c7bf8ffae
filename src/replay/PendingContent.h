#pragma once

#include "replay/ContentDigest.h"

#include <atomic>
#include <exception>
#include <functional>
#include <string>
#include <sys/types.h>
#include <thread>

namespace Game::Replay {

/// The content chunk of a replay file, taken on a worker thread from the moment this is made: the content
/// files are read and hashed while the run starts, and whoever needs the chunk first waits for it. When
/// nobody asked for it, the worker is told to stop at the end and its digest is dropped.
class PendingContent {
public:
    /// Takes the digest; may give up early once its argument is set (the result is then not used).
    using Source = std::function<ContentDigest(const std::atomic<bool>& stop)>;

    /// How long WaitForCrash waits for the worker at most.
    static constexpr int CrashWaitMilliseconds = 10000;

    /// Starts `source` on a worker thread.
    explicit PendingContent(Source source);
    /// Tells the worker to stop and waits for it.
    ~PendingContent();
    PendingContent(const PendingContent&) = delete;
    PendingContent& operator=(const PendingContent&) = delete;

    /// The whole content chunk (kind, length, payload, check), once the worker is done; rethrows what the
    /// source threw.
    const std::string& Chunk();

    /// The same from a signal handler, with only calls that are safe there: waits for the worker (up to
    /// CrashWaitMilliseconds). Nothing when the source failed, when the wait ran out, or when the fault
    /// happened on the worker itself.
    const std::string* WaitForCrash() const noexcept;

private:
    void Run(const Source& source) noexcept;

    std::string chunk_;
    std::exception_ptr failure_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> done_{false};
    std::atomic<pid_t> workerId_{0};
    std::thread worker_;
};

} // namespace Game::Replay
