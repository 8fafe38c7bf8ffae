/*
 * Lays out the menu scene on top of the run-wide root, which must exist first because the music
 * clip comes from the sounds loaded with it. The MenuUi component is created on its own object and
 * handed to the screen builder to be filled in. The scope context is built last, once the other
 * objects of the scene are in place.
 */
#include "scenes/MenuScene.h"

#include "app/ScopeContext/MenuScopeContext.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "menu/MenuUi.h"
#include "scenes/BackKeyBuilder.h"
#include "scenes/ProjectRoot.h"
#include "scenes/SettingsButtonBuilder.h"
#include "scenes/menu/MenuScreenBuilder.h"
#include "services/audio/GameSounds.h"
#include "services/audio/SceneMusic.h"

namespace Game::Scenes {

void MenuScene::Build(Engine::Scene& scene) {
    ProjectRoot::EnsureBuilt();
    auto& camera = scene.CreateGameObject("Main Camera").AddComponent<Engine::Camera>();
    camera.tag = Engine::Camera::MainCameraTag;
    camera.backgroundColor = Engine::Color::FromRgb(0x1E2A44);

    Engine::UI::Canvas& canvas = Engine::UI::Canvas::Create("MenuCanvas");
    canvas.referenceResolution = {1080.0f, 1920.0f};
    canvas.matchWidthOrHeight = 1.0f;

    // The menu wakes after the scene is built, with its tabs and its play button set.
    Engine::GameObject& menuObject = scene.CreateGameObject("MenuUi");
    BuildMenuScreen(canvas, menuObject.AddComponent<Menu::MenuUi>());
    // The gear sits 40 units in from both edges here; the location scene places it 190 units down.
    BuildSettingsButton(canvas.transform(), {-40.0f, -40.0f});
    BuildQuittingBackKey(scene);
    scene.CreateGameObject("Music").AddComponent<Services::SceneMusic>().clip =
        Services::GameSounds::Get(Services::GameSounds::MenuMusic);

    scene.CreateGameObject("MenuScopeContext").AddComponent<App::MenuScopeContext>().Build();
}

} // namespace Game::Scenes
