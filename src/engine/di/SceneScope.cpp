#include "engine/di/SceneScope.h"

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/di/RootScope.h"

namespace Engine::DI {

std::shared_ptr<Container> SceneScope::Build(Scene& scene, std::shared_ptr<Container> parent,
                                             const Configure& configure) {
    ContainerBuilder builder(std::move(parent));
    builder.SetScene(scene);
    // Installed by the first build callback, so copies made by services built during the build are
    // injected from this scope too.
    Container* installed = nullptr;
    builder.RegisterBuildCallback([&scene, &installed](Container& scope) {
        installed = &scope;
        scene.SetObjectInjector(&scope);
    });
    if (configure) {
        configure(builder);
    }
    std::shared_ptr<Container> scope;
    try {
        scope = builder.Build();
    } catch (...) {
        // The half-built scope is gone already; the scene must not keep pointing at it.
        if (installed != nullptr && scene.objectInjector() == installed) {
            scene.SetObjectInjector(nullptr);
        }
        throw;
    }

    // The scope ends when the scene is about to unload (its services' Dispose still sees the views), and
    // its services are freed once the scene's objects are gone (the views' OnDestroy still sees them).
    SceneManager& scenes = scene.runtime().sceneManager();
    auto unloadingToken = std::make_shared<ListenerToken>();
    auto unloadedToken = std::make_shared<ListenerToken>();
    // Held from the start, so that a parent ending first (the root at the end of a run) does not free what
    // the scene's views still use either.
    auto hold = std::make_shared<std::shared_ptr<void>>(scope->HoldObjects());
    *unloadingToken = scenes.OnSceneUnloadingEvent.AddListener(
        [scope, unloadingToken, hold, &scenes, bound = &scene](const Scene& leaving) {
            if (&leaving != bound) {
                return;
            }
            if (bound->objectInjector() == scope.get()) {
                bound->SetObjectInjector(nullptr);
            }
            scope->Dispose();
            scenes.OnSceneUnloadingEvent.RemoveListener(*unloadingToken);
        });
    *unloadedToken = scenes.OnSceneUnloadedEvent.AddListener(
        [scope, unloadedToken, hold, &scenes, bound = &scene](const Scene& left) {
            if (&left != bound) {
                return;
            }
            hold->reset(); // frees the services; `scope` itself goes with this listener
            scenes.OnSceneUnloadedEvent.RemoveListener(*unloadedToken);
        });
    return scope;
}

std::shared_ptr<Container> SceneScope::Build(Scene& scene, const Configure& configure) {
    Container* root = RootScope::Find(scene.runtime());
    return Build(scene, root != nullptr ? root->shared_from_this() : nullptr, configure);
}

} // namespace Engine::DI
