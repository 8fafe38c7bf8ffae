#pragma once

#include "engine/core/Event.h"
#include "engine/input/PointerHandlers.h"
#include "engine/ui/Selectable.h"

namespace Engine::UI {

/// A control that raises `onClick` when it is clicked (pressed and released over it) while it is
/// interactable. Derived buttons may take clicks on a non-interactable button by overriding
/// OnPointerClick.
class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> onClick;

    void OnPointerClick(const PointerEventData& eventData) override;
    /// Clicks the button from code, as the pointer would.
    void Press();
};

} // namespace Engine::UI
