/*
 * Runs timed callbacks and resumes suspended coroutines once per frame. DelayedCall and Suspend
 * only queue work; Run then goes through the calls first and the tasks second, so a task can react
 * in the same phase to what a callback changed. Both steps take their work out of the shared lists
 * before running it, because callbacks and coroutines may queue more meanwhile. Shutdown empties
 * both lists without calling or resuming anything.
 */
#include "engine/core/Scheduler.h"

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/platform/PlatformLog.h"

#include <algorithm>
#include <exception>

namespace Engine {

namespace {

/// Delays given as floats (0.1f is 0.10000000149) meet frame sums of decimal seconds: a microsecond of
/// slack lets them fire in the frame a reader of the code expects.
constexpr double DueTolerance = 1e-6;

// Bounds Shutdown: destructors that suspend a new task in each round would otherwise keep it
// looping.
constexpr int MaxShutdownRounds = 16;

} // namespace

Scheduler::Scheduler(const TimeState& time) : time_(time) {}

Scheduler::~Scheduler() {
    Shutdown();
}

double Scheduler::Now(TimeKind kind) const {
    return kind == TimeKind::Game ? time_.time : time_.unscaledTime;
}

DelayedCallHandle Scheduler::DelayedCall(double seconds, std::function<void()> callback, TimeKind kind) {
    auto state = std::make_shared<Detail::DelayedCallState>();
    if (!callback) {
        state->canceled = true;
        return DelayedCallHandle(state);
    }
    Call call;
    // A negative delay counts as 0: -2 asked for at time 5 is due at 5.
    call.due = Now(kind) + std::max(0.0, seconds);
    call.kind = kind;
    call.sequence = ++nextSequence_;
    // A callback running in frame 10 that asks for a delay of 0 gets frame 11; the same request
    // made before that frame's phase can still fire in frame 10.
    call.notBeforeFrame = running_ ? time_.frameCount + 1 : time_.frameCount;
    call.callback = std::move(callback);
    call.state = state;
    calls_.push_back(std::move(call));
    return DelayedCallHandle(std::move(state));
}

// Cancelled calls stay in the list until a phase in which some call is due, so they are left out
// of the count here.
std::size_t Scheduler::PendingCallCount() const {
    return static_cast<std::size_t>(
        std::count_if(calls_.begin(), calls_.end(), [](const Call& call) { return !call.state->canceled; }));
}

void Scheduler::Run() {
    running_ = true;
    RunCalls();
    RunTasks();
    running_ = false;
}

void Scheduler::RunCalls() {
    std::vector<Call> due;
    for (Call& call : calls_) {
        if (!call.state->canceled && time_.frameCount >= call.notBeforeFrame &&
            Now(call.kind) + DueTolerance >= call.due) {
            // The move leaves an entry without a state, which marks it for the erase below. That
            // erase comes before the callbacks, so they find only entries with a state in calls_.
            due.push_back(std::move(call));
            call.state = nullptr;
        }
    }
    if (due.empty()) {
        return;
    }
    std::erase_if(calls_, [](const Call& call) { return call.state == nullptr || call.state->canceled; });
    std::stable_sort(due.begin(), due.end(), [](const Call& a, const Call& b) {
        return a.due != b.due ? a.due < b.due : a.sequence < b.sequence;
    });
    for (Call& call : due) {
        if (call.state->canceled) {
            continue; // cancelled by a call that ran before it in this phase
        }
        // Set before the callback, so its handle's state already says fired while it runs.
        call.state->fired = true;
        try {
            call.callback();
        } catch (const std::exception& e) {
            PlatformLog::Exception(e.what());
        } catch (...) {
            PlatformLog::Exception("unknown exception in a delayed call");
        }
    }
}

void Scheduler::Suspend(std::shared_ptr<Detail::TaskState> task, Detail::TaskAwaiter* awaiter,
                        std::uint64_t notBeforeFrame) {
    entries_.push_back(Entry{std::move(task), awaiter, notBeforeFrame});
}

void Scheduler::RunTasks() {
    // Passes repeat while tasks go on, so a task awaiting one that just finished goes on in this phase.
    bool progressed = true;
    while (progressed) {
        progressed = false;
        std::vector<Entry> waiting = std::move(entries_);
        entries_.clear();
        for (Entry& entry : waiting) {
            if (time_.frameCount < entry.notBeforeFrame ||
                !entry.awaiter->IsDue(time_.time + DueTolerance, time_.unscaledTime + DueTolerance)) {
                continue;
            }
            // This local reference keeps the state alive while the coroutine runs, even if it
            // finishes and nobody else holds it. The awaiter lives in the coroutine frame, so
            // entry.awaiter must not be used after the resume.
            const std::shared_ptr<Detail::TaskState> task = std::move(entry.task);
            entry.task = nullptr;
            progressed = true;
            if (task->handle) {
                task->handle.resume();
            }
        }
        // Those still waiting keep their place before the ones that suspended during this pass.
        std::erase_if(waiting, [](const Entry& entry) { return entry.task == nullptr; });
        waiting.insert(waiting.end(), std::make_move_iterator(entries_.begin()),
                       std::make_move_iterator(entries_.end()));
        entries_ = std::move(waiting);
    }
}

void Scheduler::Shutdown() {
    for (Call& call : calls_) {
        call.state->canceled = true;
    }
    calls_.clear();
    // Destroying a frame may start tasks of its own (from destructors); those go too.
    for (int round = 0; round < MaxShutdownRounds && !entries_.empty(); ++round) {
        std::vector<Entry> waiting = std::move(entries_);
        entries_.clear();
        for (Entry& entry : waiting) {
            // The handle is cleared before the frame is destroyed, so ~TaskState does not destroy
            // it a second time; destructors in the frame already see the task as cancelled.
            const std::coroutine_handle<> handle = entry.task->handle;
            entry.task->handle = {};
            entry.task->status = TaskStatus::Canceled;
            entry.task->cancelMessage = "The engine runtime was shut down.";
            if (handle) {
                handle.destroy();
            }
        }
    }
    entries_.clear();
}

DelayedCallHandle DelayedCall(double seconds, std::function<void()> callback, TimeKind kind) {
    Runtime* runtime = Runtime::Current();
    if (runtime == nullptr) {
        PlatformLog::Error("DelayedCall: no engine runtime exists");
        return {};
    }
    return runtime->scheduler().DelayedCall(seconds, std::move(callback), kind);
}

} // namespace Engine
