/*
 * Makes sure the run-wide root exists, then places the SceneLoader component and a quitting back
 * key; no camera or canvas is created here.
 */
#include "scenes/SceneLoaderScene.h"

#include "app/SceneLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "scenes/BackKeyBuilder.h"
#include "scenes/ProjectRoot.h"

namespace Game::Scenes {

void SceneLoaderScene::Build(Engine::Scene& scene) {
    ProjectRoot::EnsureBuilt();
    scene.CreateGameObject("SceneLoader").AddComponent<App::SceneLoader>();
    BuildQuittingBackKey(scene);
}

} // namespace Game::Scenes
