#include "ui/Widgets/ButtonPlus.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Game::UI {

Engine::UI::RectTransform* ButtonPlus::RectTransform() const {
    return GetComponent<Engine::UI::RectTransform>();
}

void ButtonPlus::OnPointerClick(const Engine::PointerEventData& eventData) {
    if (!IsInteractable()) {
        RaiseClickNonInteractable();
        return;
    }
    Button::OnPointerClick(eventData);
}

void ButtonPlus::OnEnable() {
    ForgetState();
    Button::OnEnable();
}

void ButtonPlus::Start() {
    if (InvokeEventInitialState) {
        RaiseInitialState(IsInteractable());
    }
}

void ButtonPlus::DoStateTransition(Engine::UI::SelectionState state, bool instant) {
    NoteStateChange(state);
    Button::DoStateTransition(state, instant);
}

} // namespace Game::UI
