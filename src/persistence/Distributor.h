#pragma once

#include "engine/core/Task.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Game::Persistence {

class Slot;
class State;

/// Moves one state between memory and a store. Its loop loads the state once, hands it to the storage,
/// then saves the dirty records one save period apart until it is stopped.
class Distributor {
public:
    /// `OutOfMemory`: the storage device is full. `ReadOnly`: the store cannot be written at all (a file
    /// system mounted or turned read-only, a folder without write permission).
    enum class Error : int { None = 0, OutOfMemory = 1, ReadOnly = 2 };
    using Seconds = std::chrono::duration<float>;

    Distributor() = default;
    Distributor(const Distributor&) = delete;
    Distributor& operator=(const Distributor&) = delete;
    virtual ~Distributor();

    virtual bool IsPrimary() const = 0;
    virtual Seconds SavePeriod() const = 0;
    /// The class name that prefixes this distributor's log lines.
    virtual std::string_view ClassNameOf() const = 0;
    virtual Engine::Task LoadAsync() = 0;
    virtual Engine::Task SaveAsync() = 0;
    virtual Engine::Task DeleteAsync() = 0;

    /// Starts (or restarts) the loop. A state already handed to the storage is neither loaded nor handed
    /// over again: the loop goes straight on saving it.
    void Start();
    /// Cancels the loop; it ends with the warning "loop is stopped: " + `message`.
    void Stop(const std::string& message);
    /// Runs SaveAsync once; with `synchronized`, returns only after it has finished. Does nothing while the
    /// storage has not adopted this distributor's state, so defaults never overwrite files not yet read.
    void Save(bool synchronized);
    /// Stops the loop, deletes the store's record files once it has ended, then starts again.
    void Delete();

    void SetState(std::unique_ptr<State> state, bool writable);
    State* GetState() const { return state.get(); }
    bool IsWritable() const { return isWritable; }
    void SetWritable(bool writable) { isWritable = writable; }

    bool IsLooping() const;
    const std::optional<Engine::Task>& LoopTask() const { return loopTask; }

    /// This distributor's bit in every record's dirty bits.
    int DirtyBitIndex = 0;
    /// Receives the loaded state (the storage's adoption).
    std::function<void(State&)> OnStateLoaded;
    /// Receives errors of the store (the storage raises its OnError).
    std::function<void(Error)> OnErrorOccurred;

protected:
    void LogMessage(std::string_view message) const;
    void LogWarning(std::string_view message) const;
    void LogError(std::string_view message) const;

private:
    /// `alive` turns false when the distributor is destroyed: a loop woken after that touches nothing.
    Engine::Task Loop(std::shared_ptr<bool> alive, Engine::CancellationToken token);
    Engine::Task DeleteWhenStopped(std::shared_ptr<bool> alive);
    void CheckSaveTask(const Engine::Task& task, bool synchronized) const;

    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    std::unique_ptr<State> state;
    bool isWritable = false;
    bool stateHandedOver = false;
    std::optional<Engine::CancellationSource> cancellation;
    std::optional<Engine::Task> loopTask;
    std::optional<Engine::Task> deleteTask;
};

} // namespace Game::Persistence
