/*
 * Keeps an on/off value and mirrors it in the enabled state of an optional graphic; value changes,
 * a new graphic and enabling all end in ShowGraphic.
 */
#include "engine/ui/Toggle.h"

namespace Engine::UI {

void Toggle::SetIsOn(bool value) {
    if (isOn_ == value) {
        return;
    }
    // The graphic is updated before the event, so listeners already see the new state.
    SetIsOnWithoutNotify(value);
    onValueChanged.Invoke(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    isOn_ = value;
    ShowGraphic();
}

void Toggle::SetGraphic(Graphic* value) {
    graphic_ = value;
    ShowGraphic();
}

void Toggle::OnPointerClick(const PointerEventData& /*eventData*/) {
    if (!isActiveAndEnabled() || !IsInteractable()) {
        return;
    }
    SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowGraphic();
}

void Toggle::ShowGraphic() const {
    if (Graphic* mark = graphic_.Get()) {
        mark->SetEnabled(isOn_);
    }
}

} // namespace Engine::UI
