#pragma once

#include "engine/ui/Button.h"
#include "ui/Widgets/SelectablePlus.h"

namespace Game::UI {

/// A button with the extra events of ISelectablePlus. A click on it while it is not interactable raises
/// OnClickNonInteractable (an effect can shake it, a view can say why) and clicks nothing.
class ButtonPlus : public SelectablePlus<Engine::UI::Button> {
public:
    void OnPointerClick(const Engine::PointerEventData& eventData) override;

protected:
    void Start() override;
};

} // namespace Game::UI
