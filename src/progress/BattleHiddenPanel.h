#pragma once

#include "progress/HideablePanel.h"

namespace Game::Progress {

/// A control of the board's phases (the limits button, the party bar): shown in every phase of the
/// location but the battle, so that nothing of the board's tools covers the fight.
class BattleHiddenPanel final : public HideablePanel {
protected:
    bool IsShownOn(Progress::LocationState state) const override {
        return state != Progress::LocationState::BattleInProgress;
    }
};

} // namespace Game::Progress
