#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"
#include "engine/input/PointerHandlers.h"

#include <vector>

namespace Engine::UI {
class Button;
class Graphic;
} // namespace Engine::UI

namespace Game::UI {

/// A light press effect for a button: its graphics take their interactable or non-interactable colour as
/// the button's flag changes, and the object grows to `pressedScale` while pressed.
class ClickAnim : public Engine::Component,
                  public Engine::IPointerDownHandler,
                  public Engine::IPointerUpHandler,
                  public Engine::IPointerClickHandler,
                  public Engine::IPointerExitHandler {
public:
    struct Tinted {
        Engine::Ref<Engine::UI::Graphic> graphic;
        Engine::Color interactableColor = Engine::Color::White();
        Engine::Color nonInteractableColor{0.6f, 0.6f, 0.6f, 1.0f};
    };

    static constexpr float pressedScale = 1.1f;

    /// The button it follows; the one on its own object when not set. Without one it always presses.
    Engine::Ref<Engine::UI::Button> button;
    std::vector<Tinted> graphics;

    void OnPointerDown(const Engine::PointerEventData& eventData) override;
    void OnPointerUp(const Engine::PointerEventData& eventData) override;
    void OnPointerClick(const Engine::PointerEventData& eventData) override;
    void OnPointerExit(const Engine::PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    Engine::UI::Button* Button() const;
    void Restore();
};

} // namespace Game::UI
