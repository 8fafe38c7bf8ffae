#pragma once

#include "engine/ui/Toggle.h"
#include "ui/Widgets/ISelectablePlus.h"

namespace Game::UI {

/// A toggle with the extra events of ISelectablePlus. A click always reaches the toggle first (which
/// ignores it while not interactable); a click while not interactable then raises OnClickNonInteractable.
/// With InvokeEventInitialState it also raises its value event with its value before the first frame.
class TogglePlus : public Engine::UI::Toggle, public ISelectablePlus {
public:
    Engine::UI::RectTransform* RectTransform() const override;

    void OnPointerClick(const Engine::PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void Start() override;
    void DoStateTransition(Engine::UI::SelectionState state, bool instant) override;
};

} // namespace Game::UI
