#pragma once

#include "engine/core/DelayedCallHandle.h"
#include "engine/core/Task.h"
#include "engine/core/TimeKind.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

struct TimeState;

/// Delayed calls and suspended tasks of one runtime, run in the frame's scheduler phase: first the due
/// delayed calls (in order of due time, then of creation), then the tasks that may go on. Calls and
/// awaits added while the phase runs wait for the next frame, except that a task awaiting another goes
/// on in the same phase once that one finished.
class Scheduler {
public:
    explicit Scheduler(const TimeState& time);
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    /// Calls `callback` once `seconds` of game (or unscaled) time have passed; under a time scale of 0,
    /// game-time calls wait and unscaled ones still fire. A delay of 0 fires in the next scheduler phase.
    DelayedCallHandle DelayedCall(double seconds, std::function<void()> callback,
                                  TimeKind kind = TimeKind::Game);

    std::size_t PendingCallCount() const;
    std::size_t SuspendedTaskCount() const { return entries_.size(); }

    /// True while the scheduler phase runs.
    bool IsRunning() const { return running_; }

private:
    friend class Runtime;
    friend class Detail::TaskAwaiter;

    /// Runs the phase; the runtime calls it once per frame.
    void Run();
    /// Parks a suspended task until its awaiter is due, not before frame `notBeforeFrame`.
    void Suspend(std::shared_ptr<Detail::TaskState> task, Detail::TaskAwaiter* awaiter,
                 std::uint64_t notBeforeFrame);
    /// Drops every call and destroys every suspended task without resuming it (runtime teardown).
    void Shutdown();

    struct Call {
        double due = 0.0;
        TimeKind kind = TimeKind::Game;
        std::uint64_t sequence = 0;
        std::uint64_t notBeforeFrame = 0;
        std::function<void()> callback;
        std::shared_ptr<Detail::DelayedCallState> state;
    };
    struct Entry {
        std::shared_ptr<Detail::TaskState> task;
        Detail::TaskAwaiter* awaiter = nullptr;
        std::uint64_t notBeforeFrame = 0;
    };

    double Now(TimeKind kind) const;
    void RunCalls();
    void RunTasks();

    const TimeState& time_;
    std::vector<Call> calls_;
    std::vector<Entry> entries_;
    std::uint64_t nextSequence_ = 0;
    bool running_ = false;
};

/// Delayed call on the current runtime's scheduler; an empty handle (and an error in the log) without one.
DelayedCallHandle DelayedCall(double seconds, std::function<void()> callback, TimeKind kind = TimeKind::Game);

} // namespace Engine
