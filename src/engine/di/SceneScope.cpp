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

    Event<Scene&>& unloading = scene.runtime().sceneManager().OnSceneUnloadingEvent;
    auto token = std::make_shared<ListenerToken>();
    *token = unloading.AddListener([scope, token, &unloading, bound = &scene](const Scene& leaving) {
        if (&leaving != bound) {
            return;
        }
        if (bound->objectInjector() == scope.get()) {
            bound->SetObjectInjector(nullptr);
        }
        scope->Dispose();
        unloading.RemoveListener(*token);
    });
    return scope;
}

std::shared_ptr<Container> SceneScope::Build(Scene& scene, const Configure& configure) {
    Container* root = RootScope::Find(scene.runtime());
    return Build(scene, root != nullptr ? root->shared_from_this() : nullptr, configure);
}

} // namespace Engine::DI
