/*
 * Chooses by the panel and the board: while the panel is not initialised it waits for
 * OnInitedEvent, with an empty board it starts, and with units there it finishes without starting.
 * Once it runs, the first positive unit count ends it.
 */
#include "tutorial/SpawnScenario.h"

#include "location/spawn/SpawnUnitsPanel.h"
#include "merge/MergeGridViewController.h"

namespace Game::Tutorial {

void SpawnScenario::TryToShowTutorial() {
    DisableBattleButton();
    if (CanStartTutorial()) {
        StartTutorial();
        return;
    }
    if (IsPanelInited() && UnitsOnBoard() > 0) {
        FinishTutorial();
        return;
    }
    if (Location::Spawn::SpawnUnitsPanel* panel = spawnUnitsPanel.Get()) {
        waiting.Add(panel->OnInitedEvent, {this, &SpawnScenario::OnPanelInited});
    }
}

bool SpawnScenario::CanStartTutorial() {
    return IsPanelInited() && UnitsOnBoard() <= 0;
}

void SpawnScenario::OnPanelInited() {
    if (!IsWaiting()) {
        return;
    }
    // The subscription goes before the second try, which would otherwise add another one if it had
    // to wait again.
    waiting.Clear();
    TryToShowTutorial();
}

void SpawnScenario::ShowFirstTutorialStep() {
    SetAutoEnableBattleButton(false);
    DisableBattleButton();
    if (Location::Spawn::SpawnUnitsPanel* panel = spawnUnitsPanel.Get()) {
        panel->ShowSpawnTooltip(PointedKind);
    }
    if (board != nullptr) {
        running.Add(board->OnUnitsOnBoardChangedEvent, {this, &SpawnScenario::OnUnitsOnBoardChanged});
    }
}

void SpawnScenario::OnUnitsOnBoardChanged(const int& count) {
    // The running check drops a late call that arrives after the lesson has ended.
    if (IsRunning() && count > 0) {
        FinishTutorial();
    }
}

void SpawnScenario::OnFinishTutorialHandler() {
    ReleaseBattleButton();
    if (Location::Spawn::SpawnUnitsPanel* panel = spawnUnitsPanel.Get()) {
        panel->HideSpawnTooltip();
    }
    running.Clear();
}

} // namespace Game::Tutorial
