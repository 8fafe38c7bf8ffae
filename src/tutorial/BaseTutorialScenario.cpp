/*
 * Carries a scenario from waiting through running to finished, while subclasses decide when it
 * starts and what it shows. The waiting and running subscriptions belong to those phases, and both
 * are cleared when the scenario finishes or is destroyed. A scenario may finish without having
 * started, so a finished event need not follow a started one. Destruction raises no event.
 */
#include "tutorial/BaseTutorialScenario.h"

#include "engine/di/Container.h"
#include "location/spawn/SpawnUnitsPanel.h"
#include "location/waves/BattleController.h"
#include "merge/MergeGridViewController.h"
#include "ui/Widgets/ButtonView.h"

namespace Game::Tutorial {

void BaseTutorialScenario::Inject(Engine::DI::Container& container) {
    battleController = container.TryResolve<Location::Waves::BattleController>();
    board = container.TryResolve<Merge::MergeGridViewController>();
}

void BaseTutorialScenario::StartTutorial() {
    if (!IsWaiting()) {
        return;
    }
    isRunning = true;
    OnTutorialStartedEvent.Invoke(id);
    ShowFirstTutorialStep();
}

void BaseTutorialScenario::FinishTutorial() {
    if (isFinished) {
        return;
    }
    // Set first, so a call that comes back here during the clean-up returns at once.
    isFinished = true;
    waiting.Clear();
    // The clean-up may release the battle button, so it comes before the finished event, whose
    // listener can start the next scenario; in the other order the release would undo that
    // scenario's disabling.
    OnFinishTutorialHandler();
    running.Clear();
    isRunning = false;
    OnTutorialFinishedEvent.Invoke(id);
    OnTutorialFinishedEvent.RemoveAllListeners();
}

void BaseTutorialScenario::Init(const Engine::Listener<int>& finishedListener) {
    OnTutorialFinishedEvent.AddListener(finishedListener);
}

void BaseTutorialScenario::OnDestroy() {
    waiting.Clear();
    running.Clear();
}

void BaseTutorialScenario::DisableBattleButton() {
    if (UI::ButtonView* button = battleButton.Get()) {
        button->SetButtonInteractableColor(false, true, false);
    }
}

void BaseTutorialScenario::SetAutoEnableBattleButton(bool autoEnable) {
    if (battleController != nullptr) {
        battleController->AutoEnableStartBattleButton().SetValue(autoEnable);
    }
}

void BaseTutorialScenario::ReleaseBattleButton() {
    SetAutoEnableBattleButton(true);
    // Without a battle controller the button comes back enabled.
    const bool ready = battleController == nullptr || battleController->StartBattleButtonState().Value();
    if (UI::ButtonView* button = battleButton.Get()) {
        button->SetButtonInteractableColor(ready, true, false);
    }
}

int BaseTutorialScenario::UnitsOnBoard() const {
    return board == nullptr ? 0 : board->UnitsOnBoardCount();
}

bool BaseTutorialScenario::IsPanelInited() const {
    const Location::Spawn::SpawnUnitsPanel* panel = spawnUnitsPanel.Get();
    return panel != nullptr && panel->IsInited();
}

bool BaseTutorialScenario::IsWaveInProgress() const {
    return battleController != nullptr && battleController->IsWaveInProgress().Value();
}

} // namespace Game::Tutorial
