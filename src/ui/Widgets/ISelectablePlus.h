#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

#include <optional>

namespace Engine::UI {
class RectTransform;
}

namespace Game::UI {

/// The extra events of ButtonPlus and TogglePlus: presses and releases, changes of interactability, and
/// clicks refused because the control is not interactable. Effects (ButtonFX) listen to these instead of
/// reading the pointer themselves.
class ISelectablePlus {
public:
    virtual ~ISelectablePlus() = default;
    ISelectablePlus(const ISelectablePlus&) = delete;
    ISelectablePlus& operator=(const ISelectablePlus&) = delete;

    /// The control's rectangle.
    virtual Engine::UI::RectTransform* RectTransform() const = 0;

    Engine::Event<> OnClickNonInteractable;
    Engine::Event<> OnPressed;
    Engine::Event<> OnReleased;
    Engine::Event<bool> OnPressChanged;
    Engine::Event<> OnInteractabled;
    Engine::Event<> OnNonInteractabled;
    Engine::Event<bool> OnInteractableChanged;
    /// Raise the interactable and press events with the current state before the first frame.
    bool InvokeEventInitialState = false;

protected:
    ISelectablePlus();

    /// Called with every state the control shows: raises OnInteractableChanged when the control was just
    /// activated or its disabled-ness changed, and OnPressChanged likewise for its pressed-ness.
    void NoteStateChange(Engine::UI::SelectionState state);
    /// The next state change counts as the first one since activation.
    void ForgetState();
    /// OnInteractableChanged(interactable) and OnPressChanged(false).
    void RaiseInitialState(bool interactable);
    void RaiseClickNonInteractable();

private:
    std::optional<bool> interactable;
    std::optional<bool> pressed;
};

} // namespace Game::UI
