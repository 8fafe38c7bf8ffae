#include "scenes/SceneCatalog.h"

#include "engine/core/SceneManager.h"
#include "scenes/PlaceholderScene.h"

namespace Game::Scenes {

void RegisterAllScenes(Engine::SceneManager& sceneManager) {
    sceneManager.RegisterScene(std::string(PlaceholderScene::Name), &PlaceholderScene::Build);
}

std::string FirstSceneName() {
    return std::string(PlaceholderScene::Name);
}

} // namespace Game::Scenes
