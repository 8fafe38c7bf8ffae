/*
 * Invokes onClick on a pointer click or direct Press while active, enabled and interactable.
 */
#include "engine/ui/Button.h"

namespace Engine::UI {

void Button::OnPointerClick(const PointerEventData& /*eventData*/) {
    Press();
}

void Button::Press() {
    if (!isActiveAndEnabled() || !IsInteractable()) {
        return;
    }
    onClick.Invoke();
}

} // namespace Engine::UI
