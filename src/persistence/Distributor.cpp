/*
 * Runs the load and save loop of one state as a coroutine, along with saves and deletion on
 * request. The loop loads, waits for a receiver, hands the state over and then saves once per
 * period while the state is writable. Failures restart it after a wait, while cancellation ends
 * it. Coroutines may outlive the object, so they hold a shared flag and test it before touching
 * members after a wake-up that could follow destruction.
 */
#include "persistence/Distributor.h"

#include "engine/core/Runtime.h"
#include "engine/platform/PlatformLog.h"
#include "persistence/ExceptionClassName.h"
#include "persistence/State.h"

#include <fmt/format.h>

namespace Game::Persistence {

// The flag is cleared before the cancel, so a loop that wakes because of it already sees that the
// object is gone.
Distributor::~Distributor() {
    *alive = false;
    if (cancellation.has_value()) {
        cancellation->Cancel("distributor is destroyed");
    }
}

// Clearing the hand-over flag makes the next start of the loop load this state and pass it on.
void Distributor::SetState(std::unique_ptr<State> newState, bool writable) {
    state = std::move(newState);
    isWritable = writable;
    stateHandedOver = false;
}

bool Distributor::IsLooping() const {
    return loopTask.has_value() && loopTask->IsRunning();
}

// Each run gets its own cancellation source. The earlier loop keeps the token of the cancelled
// one, so it cannot mistake the new run for its own.
void Distributor::Start() {
    if (cancellation.has_value()) {
        cancellation->Cancel("loop is restarted");
    }
    cancellation.emplace();
    loopTask = Loop(alive, cancellation->Token());
}

void Distributor::Stop(const std::string& message) {
    if (cancellation.has_value()) {
        cancellation->Cancel(message);
    }
}

Engine::Task Distributor::Loop(std::shared_ptr<bool> isAlive, Engine::CancellationToken token) {
    bool restarting = false;
    for (;;) {
        try {
            if (restarting) {
                // A failure that repeats must not spin: the next pass waits one period.
                restarting = false;
                co_await Engine::Delay(SavePeriod().count(), Engine::TimeKind::Unscaled);
            }
            LogMessage("loop is started");
            if (!stateHandedOver) {
                co_await LoadAsync();
                LogMessage("state is loaded");
                co_await Engine::WaitUntil([this] { return static_cast<bool>(OnStateLoaded); });
                // Saving stays blocked until the state is adopted: both the loop and Save test
                // this flag, and it is cleared before the receiver runs so that the receiver can
                // set it.
                isWritable = false;
                stateHandedOver = true; // a restart goes on saving this state instead of reloading it
                OnStateLoaded(*state);
            }
            for (;;) {
                if (token.IsCancellationRequested()) {
                    co_return;
                }
                if (isWritable) {
                    co_await SaveAsync();
                }
                co_await Engine::Delay(SavePeriod().count(), Engine::TimeKind::Unscaled);
            }
        } catch (const Engine::OperationCanceled& canceled) {
            // Logging calls a virtual method on this object, so it is allowed only while the
            // object lives.
            if (*isAlive) {
                LogWarning(std::string("loop is stopped: ") + canceled.what());
            }
            co_return;
        } catch (const std::exception& error) {
            if (!*isAlive) {
                co_return;
            }
            LogWarning(fmt::format("Exception {0} occured", ExceptionClassName(error)));
            LogError(error.what());
            if (Engine::Runtime::Current() == nullptr) {
                // Without a frame loop there is nothing to wait in; Save() still works.
                LogError("loop is stopped: no engine runtime");
                co_return;
            }
            // C++ forbids co_await inside a handler, so the wait is left to the top of the next
            // pass.
            restarting = true;
        }
    }
}

void Distributor::Save(bool synchronized) {
    if (!isWritable) {
        LogWarning("save is skipped: the state is not adopted");
        return;
    }
    CheckSaveTask(SaveAsync(), synchronized);
}

// A coroutine keeps its exception in the task, so a failed save is noticed only by asking the
// task. Rethrowing is the way to get at the message.
void Distributor::CheckSaveTask(const Engine::Task& task, bool synchronized) const {
    if (task.IsFaulted()) {
        try {
            std::rethrow_exception(task.Exception());
        } catch (const std::exception& error) {
            LogError(fmt::format("save failed: {0}", error.what()));
        } catch (...) {
            LogError("save failed");
        }
    } else if (synchronized && task.IsRunning()) {
        LogWarning("save goes on in the background");
    }
}

// A loop that was never started needs no stopping, and none is started afterwards. The task is
// kept in a member while it runs.
void Distributor::Delete() {
    if (!loopTask.has_value()) {
        deleteTask = DeleteAsync();
        return;
    }
    deleteTask = DeleteWhenStopped(alive);
}

Engine::Task Distributor::DeleteWhenStopped(std::shared_ptr<bool> isAlive) {
    Stop("deleting the store");
    // Only trivially destructible captures in awaited expressions: g++ 12 may destroy such temporaries twice.
    const bool* stillAlive = isAlive.get();
    // The flag is tested first because IsLooping reads members. The raw pointer stays valid, since
    // the coroutine's own parameter owns the flag.
    co_await Engine::WaitUntil([this, stillAlive] { return !*stillAlive || !IsLooping(); });
    if (!*isAlive) {
        co_return;
    }
    co_await DeleteAsync();
    // Deleting may suspend as well, so the flag is tested again before the restart.
    if (*isAlive) {
        Start();
    }
}

void Distributor::LogMessage(std::string_view message) const {
    Engine::PlatformLog::ClassMessage(Engine::LogType::Log, ClassNameOf(), message);
}

void Distributor::LogWarning(std::string_view message) const {
    Engine::PlatformLog::ClassMessage(Engine::LogType::Warning, ClassNameOf(), message);
}

void Distributor::LogError(std::string_view message) const {
    Engine::PlatformLog::ClassMessage(Engine::LogType::Error, ClassNameOf(), message);
}

} // namespace Game::Persistence
