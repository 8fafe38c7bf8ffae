#pragma once

#include "engine/ui/Button.h"
#include "ui/Widgets/ISelectablePlus.h"

namespace Game::UI {

/// A button with the extra events of ISelectablePlus. A click on it while it is not interactable raises
/// OnClickNonInteractable (an effect can shake it, a view can say why) and clicks nothing.
class ButtonPlus : public Engine::UI::Button, public ISelectablePlus {
public:
    Engine::UI::RectTransform* RectTransform() const override;

    void OnPointerClick(const Engine::PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void Start() override;
    void DoStateTransition(Engine::UI::SelectionState state, bool instant) override;
};

} // namespace Game::UI
