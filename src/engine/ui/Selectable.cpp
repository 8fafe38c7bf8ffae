/*
 * Turns pointer events and the interactable flag into one visual state and tints a graphic to
 * match. Each handler only records its flag and then has the state recomputed from all of them, so
 * the order of events does not need its own cases. The transition runs when the result differs
 * from the stored state, or when it is forced.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"

namespace Engine::UI {

Color ColorBlock::ForState(SelectionState state) const {
    Color tint = normalColor;
    switch (state) {
    case SelectionState::Normal:
        break;
    case SelectionState::Highlighted:
        tint = highlightedColor;
        break;
    case SelectionState::Pressed:
        tint = pressedColor;
        break;
    case SelectionState::Selected:
        tint = selectedColor;
        break;
    case SelectionState::Disabled:
        tint = disabledColor;
        break;
    }
    // The multiplier scales alpha too: a disabled alpha of 0.5 with a multiplier of 2 comes out as
    // 1.
    return {tint.r * colorMultiplier, tint.g * colorMultiplier, tint.b * colorMultiplier,
            tint.a * colorMultiplier};
}

void Selectable::SetInteractable(bool value) {
    if (interactable_ == value) {
        return;
    }
    interactable_ = value;
    EvaluateAndTransitionToSelectionState();
}

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::AllowsInteraction(gameObject());
}

Graphic* Selectable::targetGraphic() const {
    if (Graphic* graphic = targetGraphic_.Get()) {
        return graphic;
    }
    return gameObject().GetComponent<Graphic>();
}

// The order of the tests is the priority: a blocked control shows Disabled even while held, and a
// held one stays Pressed after the pointer slides off it.
SelectionState Selectable::ComputeState() const {
    if (!IsInteractable()) {
        return SelectionState::Disabled;
    }
    if (pointerDown_) {
        return SelectionState::Pressed;
    }
    return pointerInside_ ? SelectionState::Highlighted : SelectionState::Normal;
}

void Selectable::EvaluateAndTransitionToSelectionState(bool force) {
    const SelectionState next = ComputeState();
    if (next == state_ && !force) {
        return;
    }
    // Stored before the transition, so an override that reads currentSelectionState sees the new
    // state.
    state_ = next;
    DoStateTransition(next, force);
}

void Selectable::DoStateTransition(SelectionState state, bool /*instant*/) {
    if (transition != Transition::ColorTint) {
        return;
    }
    if (Graphic* graphic = targetGraphic()) {
        graphic->SetTransitionColor(colors.ForState(state));
    }
}

void Selectable::OnPointerDown(const PointerEventData& /*eventData*/) {
    pointerDown_ = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerUp(const PointerEventData& /*eventData*/) {
    pointerDown_ = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerEnter(const PointerEventData& /*eventData*/) {
    pointerInside_ = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerExit(const PointerEventData& /*eventData*/) {
    pointerInside_ = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnEnable() {
    // Forced, because a state computed as Normal equals the initial value and its tint would
    // otherwise not be applied.
    EvaluateAndTransitionToSelectionState(true);
}

void Selectable::OnDisable() {
    // Clearing the flags keeps a press or hover from outliving the disabling. Normal is then set
    // directly, since recomputing could give Disabled.
    pointerDown_ = false;
    pointerInside_ = false;
    state_ = SelectionState::Normal;
    DoStateTransition(SelectionState::Normal, true);
}

void Selectable::Update() {
    EvaluateAndTransitionToSelectionState();
}

} // namespace Engine::UI
