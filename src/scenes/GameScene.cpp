/*
 * Assembles the start-up scene: after the project root is ensured, it creates the initializer with
 * the name of the scene to go to, the game controller and a back key that quits.
 */
#include "scenes/GameScene.h"

#include "app/DisplayInitializer.h"
#include "app/Initializer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "progress/GameController.h"
#include "scenes/BackKeyBuilder.h"
#include "scenes/ProjectRoot.h"

#include <string>

namespace Game::Scenes {

void GameScene::Build(Engine::Scene& scene) {
    ProjectRoot::EnsureBuilt();
    Engine::GameObject& startup = scene.CreateGameObject("Initializer");
    startup.AddComponent<App::Initializer>().nextScene = std::string(NextScene);
    startup.AddComponent<App::DisplayInitializer>();
    scene.CreateGameObject("GameController").AddComponent<Progress::GameController>();
    BuildQuittingBackKey(scene);
}

} // namespace Game::Scenes
