/*
 * Swaps the active scene for another at a set point of the frame, beside a second scene that loads
 * leave alone. LoadScene only records a name; ApplyPendingLoad takes it later, unloads the old
 * scene, builds and injects the new one inside an awake batch, then raises the loaded event.
 * Builders, injectors and event handlers run through Guarded, so what they throw is logged and the
 * load goes on.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/HierarchyVersion.h"
#include "engine/core/IObjectInjector.h"
#include "engine/core/Runtime.h"
#include "engine/platform/PlatformLog.h"

#include <fmt/format.h>

namespace Engine {

namespace {

// An exception skips the rest of `function` but not the caller's next step.
template <class Function>
void Guarded(std::string_view what, Function&& function) {
    try {
        function();
    } catch (const std::exception& e) {
        PlatformLog::Exception(fmt::format("{0}: {1}", what, e.what()));
    } catch (...) {
        PlatformLog::Exception(fmt::format("{0}: unknown exception", what));
    }
}

} // namespace

SceneManager::SceneManager(Runtime& runtime)
    : runtime_(runtime), active_(std::make_unique<Scene>(runtime, std::string(InitialSceneName))),
      persistent_(std::make_unique<Scene>(runtime, std::string(PersistentSceneName))) {}

SceneManager::~SceneManager() = default;

void SceneManager::RegisterScene(std::string name, SceneBuilder builder) {
    builders_[std::move(name)] = std::move(builder);
}

bool SceneManager::HasScene(std::string_view name) const {
    return builders_.find(name) != builders_.end();
}

// An unknown name leaves an earlier request in place: after "A" and then an unregistered "X", A
// still loads.
void SceneManager::LoadScene(std::string_view name) {
    if (!HasScene(name)) {
        PlatformLog::Error(fmt::format("SceneManager: scene '{0}' is not registered", name));
        return;
    }
    pendingLoad_ = std::string(name);
}

GameObject* SceneManager::Find(std::string_view path) const {
    if (GameObject* found = active_->Find(path)) {
        return found;
    }
    return persistent_->Find(path);
}

void SceneManager::ApplyPendingLoad() {
    if (!pendingLoad_) {
        return;
    }
    // Emptied before handlers or the builder run, so a LoadScene they call stays as a new request
    // for the next load.
    const std::string name = std::move(*pendingLoad_);
    pendingLoad_.reset();
    const auto builder = builders_.find(name);
    if (builder == builders_.end()) {
        return; // unregistered after the request: nothing to build
    }

    UnloadActive();
    active_ = std::make_unique<Scene>(runtime_, name);
    HierarchyVersion::Advance();

    {
        Runtime::AwakeBatch batch(runtime_);
        const SceneBuilder build = builder->second; // a copy: the builder may register scenes
        Guarded("SceneManager: building '" + name + "'", [&] { build(*active_); });
        // Chosen after the build, because the builder may install the scene's own injector, which
        // wins over the runtime's.
        IObjectInjector* injector =
            active_->objectInjector() != nullptr ? active_->objectInjector() : runtime_.objectInjector();
        if (injector != nullptr) {
            for (GameObject* root : active_->GetRootGameObjects()) {
                Guarded("SceneManager: injecting '" + root->name() + "'",
                        [&] { injector->InjectGameObject(*root); });
            }
        }
    }
    Guarded("SceneManager: loaded '" + name + "'", [this] { OnSceneLoadedEvent.Invoke(*active_); });
}

// active_ still points at the old scene during both events, so handlers of the second can read its
// name.
void SceneManager::UnloadActive() {
    Guarded("SceneManager: unloading '" + active_->name() + "'",
            [this] { OnSceneUnloadingEvent.Invoke(*active_); });
    active_->DestroyAll();
    Guarded("SceneManager: unloaded '" + active_->name() + "'",
            [this] { OnSceneUnloadedEvent.Invoke(*active_); });
}

void SceneManager::DestroyAll() {
    // The active scene is unloaded as a load would unload it, so scopes bound to it end in the same order.
    UnloadActive();
    persistent_->DestroyAll();
}

} // namespace Engine
