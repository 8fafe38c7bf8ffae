#pragma once

#include "tutorial/BaseTutorialScenario.h"

#include <string>

namespace Game::Tutorial {

/// The first lesson: with the board still empty, the pointer stands over the Spider button until a unit
/// stands on the board. A player who comes back with units on the board has done it already: the lesson
/// ends at once.
class SpawnScenario : public BaseTutorialScenario {
public:
    static constexpr const char* PointedKind = "Spider";

    void TryToShowTutorial() override;

protected:
    bool CanStartTutorial() override;
    void ShowFirstTutorialStep() override;
    void OnFinishTutorialHandler() override;

private:
    void OnPanelInited();
    void OnUnitsOnBoardChanged(const int& count);
};

} // namespace Game::Tutorial
