/*
 * Builds the gear button from a picture, a button, a modal opener and a click sound, all on one
 * object.
 */
#include "scenes/SettingsButtonBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/Modals/ComponentType.h"
#include "ui/Modals/ShowModalButton.h"
#include "ui/Settings/SettingsModal.h"
#include "ui/Widgets/ButtonSound.h"
#include "ui/Widgets/UiElements.h"

namespace Game::Scenes {

namespace {

constexpr const char* GearSprite = "ui/settings/gear";
constexpr Engine::Vector2 GearSize{120.0f, 120.0f};

} // namespace

Engine::GameObject& BuildSettingsButton(Engine::Transform& canvas, Engine::Vector2 position) {
    using Elements = UI::UiElements;
    // Anchor and pivot are both the top right corner, so {-40, -40} with the 120 unit size covers
    // 40 to 160 units from each edge.
    Engine::GameObject& object =
        Elements::Rect(SettingsButtonName, canvas, {1.0f, 1.0f}, {1.0f, 1.0f}, position, GearSize);
    Engine::UI::Image& image = Elements::Image(object, GearSprite, Elements::Pointer::Takes);
    auto& button = object.AddComponent<Engine::UI::Button>();
    button.SetTargetGraphic(&image);
    // The window is named by its component type, so the button needs no reference to a window
    // object.
    object.AddComponent<UI::ShowModalButton>().modal = UI::ComponentType::Of<UI::SettingsModal>();
    UI::ButtonSound::AddTo(object);
    return object;
}

} // namespace Game::Scenes
