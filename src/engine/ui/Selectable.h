#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"
#include "engine/input/PointerHandlers.h"
#include "engine/ui/Graphic.h"

namespace Engine::UI {

/// The visual states of a selectable control.
enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

/// The tints of the states, applied to the target graphic on top of its own colour.
struct ColorBlock {
    Color normalColor = Color::White();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1.0f;

    Color ForState(SelectionState state) const;
};

/// The base of controls that the pointer operates (buttons, toggles): an interactable flag, the state
/// the pointer puts it in (normal, highlighted while the pointer is over it, pressed from the press to
/// the release,
/// disabled when it or a group above it is not interactable) and the tint each state gives the target
/// graphic (by default the graphic on the same object). Derived controls may react to state changes by
/// overriding DoStateTransition and calling the base.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    enum class Transition { None, ColorTint };

    Transition transition = Transition::ColorTint;
    ColorBlock colors;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool value);
    /// The flag and every group above allow interaction.
    bool IsInteractable() const;

    /// The graphic that shows the states: the one set, else the graphic on the same object.
    Graphic* targetGraphic() const;
    void SetTargetGraphic(Graphic* graphic) { targetGraphic_ = graphic; }

    SelectionState currentSelectionState() const { return state_; }
    bool isPointerInside() const { return pointerInside_; }
    bool isPointerDown() const { return pointerDown_; }

    void OnPointerDown(const PointerEventData& eventData) override;
    void OnPointerUp(const PointerEventData& eventData) override;
    void OnPointerEnter(const PointerEventData& eventData) override;
    void OnPointerExit(const PointerEventData& eventData) override;

protected:
    /// Shows `state`; the base applies the colour tint.
    virtual void DoStateTransition(SelectionState state, bool instant);

    /// Works out the state from the flags and shows it when it changed (or always when `force`).
    void EvaluateAndTransitionToSelectionState(bool force = false);

    void OnEnable() override;
    void OnDisable() override;
    /// Follows changes of groups above, which do not tell the control.
    void Update() override;

private:
    SelectionState ComputeState() const;

    bool interactable_ = true;
    Ref<Graphic> targetGraphic_;
    SelectionState state_ = SelectionState::Normal;
    bool pointerInside_ = false;
    bool pointerDown_ = false;
};

} // namespace Engine::UI
