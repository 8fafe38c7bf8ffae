#pragma once

#include "engine/platform/PlatformLog.h"

#include <exception>
#include <future>
#include <optional>
#include <utility>

namespace Engine {

/// Work started on a worker thread whose log entries are held back (PlatformLog::HoldOnThisThread) and
/// written by Take on the thread that waits for the result, so that the log reads as if the work had run
/// where its result is taken.
template <class T>
class BackgroundLoad {
public:
    BackgroundLoad() = default;

    /// Starts `work` (which returns a T) on a worker thread.
    template <class Work>
    explicit BackgroundLoad(Work work)
        : result_(std::async(std::launch::async, [work = std::move(work)]() mutable {
              Result result;
              PlatformLog::HoldOnThisThread(&result.log);
              try {
                  result.value.emplace(work());
              } catch (...) {
                  result.failure = std::current_exception();
              }
              PlatformLog::HoldOnThisThread(nullptr);
              return result;
          })) {}

    /// True from the start until Take or Drop.
    bool pending() const { return result_.valid(); }

    /// Waits for the work, writes what it logged, and gives its result; rethrows what it threw.
    T Take() {
        Result result = result_.get();
        PlatformLog::WriteHeld(result.log);
        if (result.failure) {
            std::rethrow_exception(result.failure);
        }
        return std::move(*result.value);
    }

    /// Waits for the work and drops its result and what it logged.
    void Drop() {
        if (result_.valid()) {
            result_.get();
        }
    }

private:
    struct Result {
        std::optional<T> value;
        HeldLogEntries log;
        std::exception_ptr failure;
    };

    std::future<Result> result_;
};

} // namespace Engine
