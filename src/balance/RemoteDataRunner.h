#pragma once

#include "engine/core/Ref.h"

#include <memory>
#include <vector>

namespace Engine {
class Component;
}

namespace Game::Balance {

class FetchDataRoutine;
class RemoteData;

/// The shared routine runner of table fetches: data assets cannot run timed routines themselves, so every
/// fetch is stepped here, once per frame. Created on first use and kept for the whole run. When an engine
/// runtime is current, a component on a scene object that survives scene loads polls it in every frame's
/// update (made again when a new runtime starts); where no engine runs, Poll() steps it by hand.
class RemoteDataRunner {
public:
    static RemoteDataRunner& Shared();

    void Start(std::unique_ptr<FetchDataRoutine> routine);
    /// Steps every running routine once, in start order. Routines started meanwhile wait for the next poll.
    void Poll();
    /// Drops the routines of an asset that goes away; they end without completion.
    void CancelFor(const RemoteData& owner);
    std::size_t RunningCount() const { return routines.size(); }

private:
    struct Running {
        std::unique_ptr<FetchDataRoutine> routine;
        bool cancelled = false;
    };

    RemoteDataRunner() = default;
    void EnsureFrameHook();

    std::vector<std::shared_ptr<Running>> routines;
    Engine::Ref<Engine::Component> frameDriver; ///< the scene component that polls once per frame
};

} // namespace Game::Balance
