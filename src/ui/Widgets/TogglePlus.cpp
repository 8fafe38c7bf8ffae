#include "ui/Widgets/TogglePlus.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Game::UI {

Engine::UI::RectTransform* TogglePlus::RectTransform() const {
    return GetComponent<Engine::UI::RectTransform>();
}

void TogglePlus::OnPointerClick(const Engine::PointerEventData& eventData) {
    Toggle::OnPointerClick(eventData);
    if (!IsInteractable()) {
        RaiseClickNonInteractable();
    }
}

void TogglePlus::OnEnable() {
    ForgetState();
    Toggle::OnEnable();
}

void TogglePlus::Start() {
    if (InvokeEventInitialState) {
        RaiseInitialState(IsInteractable());
        onValueChanged.Invoke(isOn());
    }
}

void TogglePlus::DoStateTransition(Engine::UI::SelectionState state, bool instant) {
    NoteStateChange(state);
    Toggle::DoStateTransition(state, instant);
}

} // namespace Game::UI
