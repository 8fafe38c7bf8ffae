#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/Widgets/ISelectablePlus.h"

namespace Game::UI {

/// A control of the toolkit (`Control`: a button, a toggle) that reports its states through the events of
/// ISelectablePlus: every state it shows goes to NoteStateChange, and each activation starts the tracking
/// anew.
template <class Control>
class SelectablePlus : public Control, public ISelectablePlus {
public:
    Engine::UI::RectTransform* RectTransform() const override {
        return this->template GetComponent<Engine::UI::RectTransform>();
    }

protected:
    void OnEnable() override {
        ForgetState();
        Control::OnEnable();
    }

    void DoStateTransition(Engine::UI::SelectionState state, bool instant) override {
        NoteStateChange(state);
        Control::DoStateTransition(state, instant);
    }
};

} // namespace Game::UI
