#include "scenes/LocationScene.h"

#include "app/MainController.h"
#include "app/ScopeContext/LocationScopeContext.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "scenes/ProjectRoot.h"
#include "scenes/board/MergeBoardBuilder.h"

namespace Game::Scenes {

void LocationScene::Build(Engine::Scene& scene) {
    ProjectRoot::EnsureBuilt();
    auto& camera = scene.CreateGameObject("Main Camera").AddComponent<Engine::Camera>();
    camera.tag = Engine::Camera::MainCameraTag;
    // The merge view until the camera areas arrive: the whole board in view from above and in front.
    camera.transform().SetPosition({0.0f, 17.0f, -11.0f});
    camera.transform().LookAt(Engine::Vector3{0.0f, 0.0f, 0.5f});

    auto& context =
        scene.CreateGameObject("LocationScopeContext").AddComponent<ScopeContext::LocationScopeContext>();
    context.locationCamera = &camera;
    context.mergeGridViewController = &Board::BuildMergeBoard(scene);
    context.mainController =
        &scene.CreateGameObject("MainController").AddComponent<Game::Core::Controller::MainController>();
    context.Build();
}

} // namespace Game::Scenes
