#include "scenes/MenuScene.h"

#include "app/Menu/MenuFightView.h"
#include "app/Menu/MenuUi.h"
#include "app/ScopeContext/MenuScopeContext.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/ProjectRoot.h"
#include "ui/Widgets/UiElements.h"

#include <string>

namespace Game::Scenes {
namespace {

using Elements = UI::UiElements;
using Pointer = Elements::Pointer;
using Wrap = Elements::Wrap;
using Engine::Vector2;

constexpr Vector2 Centre{0.5f, 0.5f};

/// The fight tab: the location's number, name and picture.
App::MenuFightView& BuildFightView(Engine::Transform& canvas) {
    Engine::GameObject& tab = Elements::Rect("FightView", canvas, Centre, Centre, {0, 0}, {1080.0f, 1920.0f});
    auto& view = tab.AddComponent<App::MenuFightView>();

    Engine::GameObject& picture =
        Elements::Rect("LocationImage", tab.transform(), {0.5f, 0.58f}, Centre, {0, 0}, {600.0f, 600.0f});
    view.locationImage = Elements::Image(picture, "ui/menu/location", Pointer::Passes);

    Engine::GameObject& index = Elements::Rect("LocationIndexLabel", tab.transform(), {0.5f, 0.86f}, Centre,
                                               {0, 0}, {900.0f, 140.0f});
    view.locationIndexLabel = Elements::Label(index, "", 96.0f, Wrap::Words);
    Engine::GameObject& name =
        Elements::Rect("LocationNameLabel", tab.transform(), {0.5f, 0.8f}, Centre, {0, 0}, {900.0f, 90.0f});
    view.locationNameLabel = Elements::Label(name, "", 56.0f, Wrap::Words, Engine::Color::FromRgb(0xFFE08A));
    return view;
}

/// The big play button; a click starts the current location.
void BuildPlayButton(Engine::Transform& canvas, App::MenuUi& menu) {
    Engine::GameObject& object = Elements::Rect(std::string(MenuScene::PlayButtonName), canvas, {0.5f, 0.26f},
                                                Centre, {0, 0}, {620.0f, 220.0f});
    Engine::UI::Image& image = Elements::Image(object, "ui/menu/play_button", Pointer::Takes);
    auto& button = object.AddComponent<Engine::UI::Button>();
    button.SetTargetGraphic(&image);
    menu.playButton = button;
    Engine::GameObject& label =
        Elements::Rect("Label", object.transform(), Centre, Centre, {0, 0}, {600.0f, 200.0f});
    Elements::Label(label, "Play", 96.0f, Wrap::Words);
}

} // namespace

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
    auto& menu = menuObject.AddComponent<App::MenuUi>();
    menu.tabs.push_back(Engine::Ref<App::MenuTabView>(BuildFightView(canvas.transform())));
    BuildPlayButton(canvas.transform(), menu);

    scene.CreateGameObject("MenuScopeContext").AddComponent<App::MenuScopeContext>().Build();
}

} // namespace Game::Scenes
