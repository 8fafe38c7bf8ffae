/*
 * Turns a click into a refusal event while the button is not interactable, and can announce the
 * initial state in Start.
 */
#include "ui/Widgets/ButtonPlus.h"

namespace Game::UI {

void ButtonPlus::OnPointerClick(const Engine::PointerEventData& eventData) {
    if (!IsInteractable()) {
        RaiseClickNonInteractable();
        return;
    }
    Button::OnPointerClick(eventData);
}

void ButtonPlus::Start() {
    if (InvokeEventInitialState) {
        RaiseInitialState(IsInteractable());
    }
}

} // namespace Game::UI
