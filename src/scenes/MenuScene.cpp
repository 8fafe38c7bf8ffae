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
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/ProjectRoot.h"

#include <string>

namespace Game::Scenes {
namespace {

using Engine::Vector2;
using Engine::UI::RectTransform;

/// A child rectangle centred on `anchor` (a fraction of the parent) of `size` canvas units.
Engine::GameObject& Rect(const std::string& name, Engine::Transform& parent, Vector2 anchor, Vector2 size) {
    Engine::GameObject& object = RectTransform::CreateObject(name, &parent);
    auto& rect = *object.GetComponent<RectTransform>();
    rect.SetAnchorMin(anchor);
    rect.SetAnchorMax(anchor);
    rect.SetPivot({0.5f, 0.5f});
    rect.SetAnchoredPosition({0.0f, 0.0f});
    rect.SetSizeDelta(size);
    return object;
}

Engine::UI::Text& Label(Engine::GameObject& object, float fontSize, Engine::Color color) {
    auto& text = object.AddComponent<Engine::UI::Text>();
    text.fontSize = fontSize;
    text.color = color;
    text.alignment = Engine::UI::TextAnchor::MiddleCenter;
    return text;
}

/// The fight tab: the location's number, name and picture.
App::MenuFightView& BuildFightView(Engine::Transform& canvas) {
    Engine::GameObject& tab = Rect("FightView", canvas, {0.5f, 0.5f}, {1080.0f, 1920.0f});
    auto& view = tab.AddComponent<App::MenuFightView>();

    Engine::GameObject& picture = Rect("LocationImage", tab.transform(), {0.5f, 0.58f}, {600.0f, 600.0f});
    auto& image = picture.AddComponent<Engine::UI::Image>();
    image.sprite = "ui/menu/location";
    image.raycastTarget = false;
    view.locationImage = image;

    view.locationIndexLabel =
        Label(Rect("LocationIndexLabel", tab.transform(), {0.5f, 0.86f}, {900.0f, 140.0f}), 96.0f,
              Engine::Color::White());
    view.locationNameLabel = Label(Rect("LocationNameLabel", tab.transform(), {0.5f, 0.8f}, {900.0f, 90.0f}),
                                   56.0f, Engine::Color::FromRgb(0xFFE08A));
    return view;
}

/// The big play button; a click starts the current location.
void BuildPlayButton(Engine::Transform& canvas, App::MenuUi& menu) {
    Engine::GameObject& object =
        Rect(std::string(MenuScene::PlayButtonName), canvas, {0.5f, 0.26f}, {620.0f, 220.0f});
    auto& image = object.AddComponent<Engine::UI::Image>();
    image.sprite = "ui/menu/play_button";
    auto& button = object.AddComponent<Engine::UI::Button>();
    button.SetTargetGraphic(&image);
    menu.playButton = button;
    Label(Rect("Label", object.transform(), {0.5f, 0.5f}, {600.0f, 200.0f}), 96.0f, Engine::Color::White())
        .text = "Play";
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
