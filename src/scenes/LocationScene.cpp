#include "scenes/LocationScene.h"

#include "app/ScopeContext/LocationScopeContext.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "scenes/ProjectRoot.h"

namespace Game::Scenes {

void LocationScene::Build(Engine::Scene& scene) {
    ProjectRoot::EnsureBuilt();
    auto& camera = scene.CreateGameObject("Main Camera").AddComponent<Engine::Camera>();
    camera.tag = Engine::Camera::MainCameraTag;

    auto& context =
        scene.CreateGameObject("LocationScopeContext").AddComponent<ScopeContext::LocationScopeContext>();
    context.locationCamera = &camera;
    context.Build();
}

} // namespace Game::Scenes
