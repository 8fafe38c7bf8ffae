/*
 * Sets up the balancer screen with its own camera, a canvas and a back key. The project root is
 * ensured before anything else is created, and the screen is then told which scene follows it.
 */
#include "scenes/BalancerScene.h"

#include "balancer/Balancer.h"
#include "balancer/BalancerScreenBuilder.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "scenes/BackKeyBuilder.h"
#include "scenes/GameScene.h"
#include "scenes/ProjectRoot.h"

#include <string>

namespace Game::Scenes {

void BalancerScene::Build(Engine::Scene& scene) {
    // The tables it downloads are the run's own.
    ProjectRoot::EnsureBuilt();
    auto& camera = scene.CreateGameObject("Main Camera").AddComponent<Engine::Camera>();
    camera.tag = Engine::Camera::MainCameraTag;
    camera.backgroundColor = Engine::Color::FromRgb(0x141A24);

    Engine::UI::Canvas& canvas = Engine::UI::Canvas::Create("BalancerCanvas");
    canvas.referenceResolution = {1080.0f, 1920.0f};
    canvas.matchWidthOrHeight = 1.0f;
    Balancer::Balancer& balancer = Balancer::BalancerScreenBuilder::Build(canvas);
    balancer.showInEditor = true;
    balancer.nextSceneName = std::string(GameScene::Name);
    // No steps are added to this key, so its fallback is all this scene sets for it: quitting the
    // game.
    BuildQuittingBackKey(scene);
}

} // namespace Game::Scenes
