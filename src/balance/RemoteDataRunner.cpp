/*
 * Holds the running fetch routines in one list and steps them from a component on a persistent
 * scene object. Start adds a routine and tries to set up that component, Poll advances the
 * routines and drops the finished ones, and CancelFor drops those of one asset early.
 */
#include "balance/RemoteDataRunner.h"

#include "balance/FetchDataRoutine.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

#include <algorithm>

namespace Game::Balance {

namespace {

/// Polls the shared runner once per frame.
class RemoteDataRunnerDriver final : public Engine::Component {
public:
    void Update() override { RemoteDataRunner::Shared().Poll(); }
};

} // namespace

RemoteDataRunner& RemoteDataRunner::Shared() {
    // Never destroyed: assets that outlive static destruction order still cancel their fetches safely.
    static RemoteDataRunner* runner = new RemoteDataRunner();
    return *runner;
}

void RemoteDataRunner::Start(std::unique_ptr<FetchDataRoutine> routine) {
    auto running = std::make_shared<Running>();
    running->routine = std::move(routine);
    routines.push_back(std::move(running));
    EnsureFrameHook();
}

void RemoteDataRunner::Poll() {
    // Iterating over a copy lets a step start or cancel routines, which changes the member list.
    // The shared pointers also keep a routine cancelled during the pass alive until the pass ends.
    const std::vector<std::shared_ptr<Running>> snapshot = routines;
    for (const std::shared_ptr<Running>& running : snapshot) {
        // A routine cancelled by an earlier step of this pass is still in the copy; the flag keeps
        // it from being stepped.
        if (running->cancelled) {
            continue;
        }
        if (!running->routine->Step()) {
            running->cancelled = true;
        }
    }
    std::erase_if(routines, [](const std::shared_ptr<Running>& running) { return running->cancelled; });
}

void RemoteDataRunner::CancelFor(const RemoteData& owner) {
    for (const std::shared_ptr<Running>& running : routines) {
        if (&running->routine->Owner() == &owner) {
            running->cancelled = true;
        }
    }
    std::erase_if(routines, [](const std::shared_ptr<Running>& running) { return running->cancelled; });
}

void RemoteDataRunner::EnsureFrameHook() {
    // With no current runtime nothing is created, and the next Start tries again.
    if (frameDriver || Engine::Runtime::Current() == nullptr) {
        return;
    }
    Engine::GameObject& host = Engine::GameObject::Create("RemoteDataRunner");
    host.DontDestroyOnLoad();
    frameDriver = Engine::Ref<Engine::Component>(&host.AddComponent<RemoteDataRunnerDriver>());
}

} // namespace Game::Balance
