#pragma once

#include "engine/core/CancellationToken.h"
#include "engine/core/TimeKind.h"

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>

namespace Engine {

enum class TaskStatus { Running, Completed, Canceled, Faulted };

class Task;
class Scheduler;

namespace Detail {

/// What a task's handle and the scheduler share about one running coroutine.
struct TaskState {
    TaskState() = default;
    TaskState(const TaskState&) = delete;
    TaskState& operator=(const TaskState&) = delete;
    /// Logs a fault nobody looked at, and releases a frame that can never resume.
    ~TaskState();

    std::coroutine_handle<> handle; ///< Set while the coroutine frame exists.
    TaskStatus status = TaskStatus::Running;
    std::exception_ptr exception;
    std::string cancelMessage;
    bool exceptionObserved = false;
};

} // namespace Detail

/// Awaitables of a task. They only work inside an Engine::Task and resume in the scheduler phase of the
/// main loop.
struct YieldRequest {};
struct DelayRequest {
    double seconds = 0.0;
    TimeKind kind = TimeKind::Game;
};
struct WaitUntilRequest {
    std::function<bool()> predicate;
};

struct UseCancellationRequest {
    CancellationToken token;
};

/// Resumes in the next frame.
inline YieldRequest Yield() {
    return {};
}
/// Resumes once `seconds` of game (or unscaled) time have passed; never in the frame it was awaited in.
inline DelayRequest Delay(double seconds, TimeKind kind = TimeKind::Game) {
    return {seconds, kind};
}
/// Goes on at once when `predicate` holds, else resumes in the first scheduler phase where it holds.
inline WaitUntilRequest WaitUntil(std::function<bool()> predicate) {
    return {std::move(predicate)};
}
/// Binds `token` to the running task from here on, for tasks that do not take it as a parameter. Goes on
/// at once (throwing OperationCanceled when the token is already cancelled).
inline UseCancellationRequest UseCancellation(CancellationToken token) {
    return {std::move(token)};
}

namespace Detail {

/// The one awaiter behind every awaitable of a task: it knows the task's cancellation token and what it
/// waits for, and the scheduler polls it.
class TaskAwaiter {
public:
    enum class Kind { Ready, Yield, Delay, WaitUntil, Task };

    TaskAwaiter(Kind kind, std::weak_ptr<TaskState> self, CancellationToken token)
        : kind_(kind), self_(std::move(self)), token_(std::move(token)) {}

    bool await_ready();
    void await_suspend(std::coroutine_handle<> handle);
    void await_resume();

    /// Polled by the scheduler: whether the task may go on (also true once cancelled).
    bool IsDue(double gameTime, double unscaledTime);

    DelayRequest delay;
    std::function<bool()> predicate;
    std::shared_ptr<TaskState> target; ///< The awaited task.

private:
    bool IsCanceled() const { return token_.IsCancellationRequested(); }

    Kind kind_;
    std::weak_ptr<TaskState> self_;
    CancellationToken token_;
    double due_ = 0.0;
    std::exception_ptr predicateFailure_;
};

} // namespace Detail

/// A coroutine that runs on the main loop. Calling a function returning Task starts it at once; it runs up
/// to its first await (finishing inside that call when it never awaits), and every later step runs in the
/// scheduler phase of a frame. The handle can be dropped: the task runs on. A task whose parameters
/// include a CancellationToken throws OperationCanceled at its next await once that token is cancelled
/// (the await it is waiting in wakes in the next scheduler phase); catching it ends the task's waits,
/// since every later await throws again. When the runtime ends, suspended tasks are destroyed without
/// resuming and count as cancelled.
class Task {
public:
    class promise_type;

    /// A completed task.
    Task();

    TaskStatus status() const { return state_->status; }
    bool IsRunning() const { return state_->status == TaskStatus::Running; }
    bool IsCompleted() const { return state_->status == TaskStatus::Completed; }
    bool IsCanceled() const { return state_->status == TaskStatus::Canceled; }
    bool IsFaulted() const { return state_->status == TaskStatus::Faulted; }
    /// Completed, cancelled or faulted.
    bool IsDone() const { return state_->status != TaskStatus::Running; }

    /// The exception that faulted the task (nullptr otherwise). Reading it counts as handling it.
    std::exception_ptr Exception() const;
    /// The message of the OperationCanceled that ended the task; empty otherwise.
    const std::string& CancelMessage() const { return state_->cancelMessage; }

    const std::shared_ptr<Detail::TaskState>& State() const { return state_; }

private:
    explicit Task(std::shared_ptr<Detail::TaskState> state) : state_(std::move(state)) {}

    std::shared_ptr<Detail::TaskState> state_;
};

class Task::promise_type {
public:
    promise_type() = default;
    /// Sees the coroutine's parameters and keeps the first cancellation token among them.
    template <class... Args>
    explicit promise_type(Args&... args) {
        (Capture(args), ...);
    }

    Task get_return_object();
    std::suspend_never initial_suspend() noexcept { return {}; }

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        void await_suspend(std::coroutine_handle<promise_type> handle) noexcept;
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }

    void return_void();
    void unhandled_exception();

    Detail::TaskAwaiter await_transform(YieldRequest request);
    Detail::TaskAwaiter await_transform(DelayRequest request);
    Detail::TaskAwaiter await_transform(WaitUntilRequest request);
    Detail::TaskAwaiter await_transform(const Task& task);
    Detail::TaskAwaiter await_transform(UseCancellationRequest request);

    const CancellationToken& token() const { return token_; }

private:
    void Capture(const CancellationToken& token) {
        if (!token_.CanBeCanceled()) {
            token_ = token;
        }
    }
    template <class T>
    void Capture(const T&) {}

    Detail::TaskAwaiter MakeAwaiter(Detail::TaskAwaiter::Kind kind) const {
        return Detail::TaskAwaiter(kind, state_, token_);
    }

    std::weak_ptr<Detail::TaskState> state_;
    CancellationToken token_;
};

} // namespace Engine
