#pragma once

#include "engine/ui/Toggle.h"
#include "ui/Widgets/SelectablePlus.h"

namespace Game::UI {

/// A toggle with the extra events of ISelectablePlus. A click always reaches the toggle first (which
/// ignores it while not interactable); a click while not interactable then raises OnClickNonInteractable.
/// With InvokeEventInitialState it also raises its value event with its value before the first frame.
class TogglePlus : public SelectablePlus<Engine::UI::Toggle> {
public:
    void OnPointerClick(const Engine::PointerEventData& eventData) override;

protected:
    void Start() override;
};

} // namespace Game::UI
