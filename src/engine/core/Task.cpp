/*
 * Drives a coroutine from its first await to its recorded outcome. await_transform turns each
 * request into a TaskAwaiter carrying the task's current token; await_ready decides whether to
 * suspend, await_suspend queues the task with the scheduler, IsDue is polled there, and
 * await_resume returns or throws into the coroutine. The outcome goes into the shared TaskState,
 * which outlives the frame and is what awaiting tasks read.
 */
#include "engine/core/Task.h"

#include "engine/core/Runtime.h"
#include "engine/platform/PlatformLog.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Engine {

namespace Detail {

// Runs when no Task, awaiter or scheduler entry holds the state any more. A finished coroutine has
// already cleared the handle, so its frame is not destroyed twice.
TaskState::~TaskState() {
    if (handle) {
        handle.destroy(); // suspended with nobody left to resume it
    }
    if (status == TaskStatus::Faulted && !exceptionObserved && exception) {
        try {
            std::rethrow_exception(exception);
        } catch (const std::exception& e) {
            PlatformLog::Exception(std::string("Unobserved task exception: ") + e.what());
        } catch (...) {
            PlatformLog::Exception("Unobserved task exception");
        }
    }
}

bool TaskAwaiter::await_ready() {
    // Skips the suspension; await_resume then throws the cancellation at once.
    if (IsCanceled()) {
        return true;
    }
    switch (kind_) {
    case Kind::Ready:
        return true;
    case Kind::Yield:
    case Kind::Delay:
        return false;
    case Kind::WaitUntil:
        // The times are not read for this kind, so zeros do. A predicate that throws also counts
        // as ready, and await_resume rethrows its exception.
        return IsDue(0.0, 0.0);
    case Kind::Task:
        return target == nullptr || target->status != TaskStatus::Running;
    }
    return false;
}

void TaskAwaiter::await_suspend(std::coroutine_handle<> /*handle*/) {
    Runtime* runtime = Runtime::Current();
    if (runtime == nullptr) {
        throw std::logic_error("A task awaited outside an engine runtime");
    }
    // The strong reference passes to the scheduler's entry, which is why a task runs on after its
    // handle is dropped.
    std::shared_ptr<TaskState> self = self_.lock();
    if (!self) {
        throw std::logic_error("A task lost its state while awaiting");
    }
    const TimeState& time = runtime->time();
    Scheduler& scheduler = runtime->scheduler();
    std::uint64_t notBefore = 0;
    switch (kind_) {
    case Kind::Ready:
    case Kind::Yield:
        notBefore = time.frameCount + 1;
        break;
    // With Delay(0.5) awaited at time 2.0 in frame 10, due_ is 2.5 and the first check comes in
    // frame 11.
    case Kind::Delay:
        // NaN and negative delays mean "as soon as possible"; an infinite one never ends.
        due_ = (delay.kind == TimeKind::Game ? time.time : time.unscaledTime) +
               (std::isnan(delay.seconds) ? 0.0 : std::max(0.0, delay.seconds));
        notBefore = time.frameCount + 1;
        break;
    case Kind::WaitUntil:
        // Inside the phase the predicate was just found false, so the next poll waits a frame;
        // outside it, this frame's phase may still poll.
        notBefore = scheduler.IsRunning() ? time.frameCount + 1 : time.frameCount;
        break;
    case Kind::Task:
        // No frame limit, so the scheduler's repeated passes can resume this task in the phase in
        // which its target ends.
        notBefore = 0;
        break;
    }
    scheduler.Suspend(std::move(self), this, notBefore);
}

void TaskAwaiter::await_resume() {
    // Checked before the token, so a predicate's own exception wins over a cancellation.
    if (predicateFailure_) {
        std::rethrow_exception(std::exchange(predicateFailure_, nullptr));
    }
    token_.ThrowIfCancellationRequested();
    if (kind_ != Kind::Task || target == nullptr) {
        return;
    }
    if (target->status == TaskStatus::Faulted) {
        // The fault now belongs to the awaiting task, so the target's state does not log it as
        // unobserved.
        target->exceptionObserved = true;
        std::rethrow_exception(target->exception);
    }
    if (target->status == TaskStatus::Canceled) {
        throw OperationCanceled(target->cancelMessage);
    }
}

bool TaskAwaiter::IsDue(double gameTime, double unscaledTime) {
    if (IsCanceled()) {
        return true;
    }
    switch (kind_) {
    case Kind::Ready:
    case Kind::Yield:
        return true;
    case Kind::Delay:
        return (delay.kind == TimeKind::Game ? gameTime : unscaledTime) >= due_;
    case Kind::WaitUntil:
        // The predicate may be called several times in one phase, once for each scheduler pass,
        // until it returns true or throws.
        if (!predicate) {
            return true;
        }
        try {
            return predicate();
        } catch (...) {
            predicateFailure_ = std::current_exception();
            return true;
        }
    case Kind::Task:
        return target == nullptr || target->status != TaskStatus::Running;
    }
    return true;
}

} // namespace Detail

Task::Task() : state_(std::make_shared<Detail::TaskState>()) {
    // A new state starts as Running, and with no coroutine behind it nothing would ever end it.
    state_->status = TaskStatus::Completed;
}

std::exception_ptr Task::Exception() const {
    state_->exceptionObserved = true;
    return state_->exception;
}

Task Task::promise_type::get_return_object() {
    auto state = std::make_shared<Detail::TaskState>();
    state->handle = std::coroutine_handle<promise_type>::from_promise(*this);
    // The promise keeps only a weak reference: a strong one would let the frame hold the very
    // state whose destructor releases it.
    state_ = state;
    return Task(std::move(state));
}

void Task::promise_type::FinalAwaiter::await_suspend(std::coroutine_handle<promise_type> handle) noexcept {
    // The frame ends here: the state keeps the outcome, and nobody resumes a finished task.
    if (const std::shared_ptr<Detail::TaskState> state = handle.promise().state_.lock()) {
        // Cleared before the destroy below, since dropping this reference may run ~TaskState.
        // After the destroy, nothing in the frame may be touched, this awaiter included.
        state->handle = {};
    }
    handle.destroy();
}

void Task::promise_type::return_void() {
    if (const std::shared_ptr<Detail::TaskState> state = state_.lock()) {
        state->status = TaskStatus::Completed;
    }
}

void Task::promise_type::unhandled_exception() {
    const std::shared_ptr<Detail::TaskState> state = state_.lock();
    if (!state) {
        return;
    }
    try {
        // Rethrows the active exception to sort it by type. An OperationCanceled from an awaited
        // task lands here too, so its cancellation spreads to this task unless the coroutine
        // catches it.
        throw;
    } catch (const OperationCanceled& e) {
        state->status = TaskStatus::Canceled;
        state->cancelMessage = e.what();
    } catch (...) {
        state->status = TaskStatus::Faulted;
        state->exception = std::current_exception();
    }
}

Detail::TaskAwaiter Task::promise_type::await_transform(YieldRequest /*request*/) {
    return MakeAwaiter(Detail::TaskAwaiter::Kind::Yield);
}

Detail::TaskAwaiter Task::promise_type::await_transform(DelayRequest request) {
    Detail::TaskAwaiter awaiter = MakeAwaiter(Detail::TaskAwaiter::Kind::Delay);
    awaiter.delay = request;
    return awaiter;
}

Detail::TaskAwaiter Task::promise_type::await_transform(WaitUntilRequest request) {
    Detail::TaskAwaiter awaiter = MakeAwaiter(Detail::TaskAwaiter::Kind::WaitUntil);
    awaiter.predicate = std::move(request.predicate);
    return awaiter;
}

Detail::TaskAwaiter Task::promise_type::await_transform(const Task& task) {
    Detail::TaskAwaiter awaiter = MakeAwaiter(Detail::TaskAwaiter::Kind::Task);
    // Holds the target's state, so its outcome can be read even if its Task handle is gone.
    awaiter.target = task.State();
    return awaiter;
}

Detail::TaskAwaiter Task::promise_type::await_transform(UseCancellationRequest request) {
    // Stored before MakeAwaiter copies it, so this very await already checks the new token, which
    // replaces one captured from the parameters.
    token_ = std::move(request.token);
    return MakeAwaiter(Detail::TaskAwaiter::Kind::Ready);
}

} // namespace Engine
