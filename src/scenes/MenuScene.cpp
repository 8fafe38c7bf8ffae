#include "scenes/MenuScene.h"

#include "app/ScopeContext/MenuScopeContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "scenes/ProjectRoot.h"

namespace Game::Scenes {

void MenuScene::Build(Engine::Scene& scene) {
    ProjectRoot::EnsureBuilt();
    scene.CreateGameObject("MenuScopeContext").AddComponent<ScopeContext::MenuScopeContext>().Build();
}

} // namespace Game::Scenes
