/*
 * Lets the base toggle handle a click before testing IsInteractable, and reports the initial
 * interactable state ahead of the initial value.
 */
#include "ui/Widgets/TogglePlus.h"

namespace Game::UI {

void TogglePlus::OnPointerClick(const Engine::PointerEventData& eventData) {
    Toggle::OnPointerClick(eventData);
    if (!IsInteractable()) {
        RaiseClickNonInteractable();
    }
}

void TogglePlus::Start() {
    if (InvokeEventInitialState) {
        RaiseInitialState(IsInteractable());
        onValueChanged.Invoke(isOn());
    }
}

} // namespace Game::UI
