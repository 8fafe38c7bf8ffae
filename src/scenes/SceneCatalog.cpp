/*
 * Ties each scene's name to its static Build function, and names the scenes a run can start with.
 * Registration and start names read the same Name constants, so a renamed scene stays consistent
 * between them.
 */
#include "scenes/SceneCatalog.h"

#include "engine/core/SceneManager.h"
#include "scenes/BalancerScene.h"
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
    sceneManager.RegisterScene(std::string(BalancerScene::Name), &BalancerScene::Build);
}

// The name returned has to be among those registered above, as must the balancer's.
std::string FirstSceneName() {
    return std::string(GameScene::Name);
}

std::string BalancerSceneName() {
    return std::string(BalancerScene::Name);
}

} // namespace Game::Scenes
