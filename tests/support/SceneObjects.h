#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/di/Container.h"

#include <memory>

namespace TestSupport {

/// Makes `scope` the active scene's injector and injects every object of the scene, as a scene load does.
inline void InjectScene(Engine::Runtime& runtime, Engine::DI::Container& scope) {
    Engine::Scene& scene = runtime.sceneManager().activeScene();
    scene.SetObjectInjector(&scope);
    for (Engine::GameObject* root : scene.GetRootGameObjects()) {
        scope.InjectGameObject(*root);
    }
}

/// Ends the active scene's objects and then `scope` (when there is one), as a scene unload does.
inline void DestroyScene(Engine::Runtime& runtime, std::shared_ptr<Engine::DI::Container>& scope) {
    Engine::Scene& scene = runtime.sceneManager().activeScene();
    scene.SetObjectInjector(nullptr);
    for (Engine::GameObject* root : scene.GetRootGameObjects()) {
        Engine::DestroyImmediate(root);
    }
    if (scope) {
        scope->Dispose();
        scope.reset();
    }
}

} // namespace TestSupport
