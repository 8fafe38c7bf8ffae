#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"

#include <optional>
#include <string>

namespace Engine::UI {
class Button;
class Image;
class Text;
} // namespace Engine::UI

namespace Game::UI {

/// A button as the screens use it: its image takes one of three colours (enabled, enabled alternative,
/// disabled), optional header and price labels, and at most one remembered click action that is removed
/// again when the view is destroyed.
class ButtonView : public Engine::Component {
public:
    Engine::Ref<Engine::UI::Button> button;
    Engine::Ref<Engine::UI::Image> image;
    Engine::Ref<Engine::UI::Text> headerLabel;
    Engine::Ref<Engine::UI::Text> priceLabel;
    Engine::Color enableColor = Engine::Color::White();
    Engine::Color enableAltColor{1.0f, 0.85f, 0.4f, 1.0f};
    Engine::Color disableColor{0.55f, 0.55f, 0.55f, 1.0f};

    Engine::UI::Button* Button() const { return button.Get(); }
    Engine::UI::Image* Image() const { return image.Get(); }

    /// Colours the image (disabled when not `isEnable`, else the alternative or the normal colour);
    /// with `interactable` the button also becomes interactable exactly when `isEnable`.
    void SetButtonInteractableColor(bool isEnable, bool interactable, bool isAlt);
    void SetActive(bool isActive);
    void SetHeaderLabel(const std::string& text);
    void SetPriceLabel(const std::string& text);
    /// Adds `onClick` to the button's click event and remembers it; the remembered action is removed
    /// when the view is destroyed. Pass a bound listener (`Engine::Action(this, &X::OnClick)`) to be able
    /// to remove it by the same pair later.
    void SetButtonClickAction(const Engine::Action& onClick);
    void RemoveButtonClickAction(const Engine::Action& onClick);

protected:
    void OnDestroy() override;

private:
    std::optional<Engine::Action> rememberedAction;
};

} // namespace Game::UI
