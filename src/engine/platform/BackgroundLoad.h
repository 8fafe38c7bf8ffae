#pragma once

#include "engine/platform/PlatformLog.h"

#include <exception>
#include <filesystem>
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

/// What one folder holds, read by one reader: on a worker thread ahead of time (Start), or at once when
/// nothing was read ahead for the folder asked for (Take).
template <class T>
class FolderPreload {
public:
    using Reader = T (*)(const std::filesystem::path& folder);

    explicit FolderPreload(Reader read) : read_(read) {}

    /// Starts reading `folder` on a worker thread, replacing a load not taken yet.
    void Start(std::filesystem::path folder) {
        Drop();
        folder_ = std::move(folder);
        load_ = BackgroundLoad<T>([read = read_, folder = folder_] { return read(folder); });
    }

    /// What the load started for `folder` read (what it logged written now); when none was started for it,
    /// what reading it now gives (one started for another folder is dropped).
    T Take(const std::filesystem::path& folder) {
        if (load_.pending() && folder_ == folder) {
            return load_.Take();
        }
        Drop();
        return read_(folder);
    }

    /// Waits for a load not taken yet and drops it.
    void Drop() { load_.Drop(); }

private:
    Reader read_;
    std::filesystem::path folder_;
    BackgroundLoad<T> load_;
};

} // namespace Engine
