#include "scenes/SceneCatalog.h"

#include "engine/core/SceneManager.h"
#include "scenes/GameScene.h"
#include "scenes/LocationScene.h"
#include "scenes/MenuScene.h"
#include "scenes/SceneLoaderScene.h"

namespace Game::Scenes {

void RegisterAllScenes(Engine::SceneManager& sceneManager) {
    sceneManager.RegisterScene(std::string(GameScene::Name), &GameScene::Build);
    sceneManager.RegisterScene(std::string(SceneLoaderScene::Name), &SceneLoaderScene::Build);
    sceneManager.RegisterScene(std::string(LocationScene::Name), &LocationScene::Build);
    sceneManager.RegisterScene(std::string(MenuScene::Name), &MenuScene::Build);
}

std::string FirstSceneName() {
    return std::string(GameScene::Name);
}

} // namespace Game::Scenes
