/*
 * Waits until the conditions of the merge lesson hold together, runs it and ends it on a merge.
 * TryToShowTutorial finishes at once, starts, or subscribes to the four sources that can change
 * the answer; these lead to Retry, which drops the subscriptions and asks again. While the lesson
 * runs, its end comes from the drag view's merge event or, without a drag view, from the board's
 * unit count.
 */
#include "tutorial/MergeScenario.h"

#include "engine/di/Container.h"
#include "location/limits/WarriorsLimitsPopup.h"
#include "location/spawn/SpawnUnitsPanel.h"
#include "location/waves/BattleController.h"
#include "merge/MergeGridViewController.h"
#include "merge/drag/MergeDragViewController.h"
#include "persistence/Storage.h"
#include "tutorial/TutorialSlot.h"
#include "ui/Widgets/TooltipView.h"

namespace Game::Tutorial {

void MergeScenario::Inject(Engine::DI::Container& container) {
    BaseTutorialScenario::Inject(container);
    storage = container.TryResolve<Persistence::Storage>();
}

void MergeScenario::TryToShowTutorial() {
    const auto* slot = storage == nullptr ? nullptr : storage->Get<TutorialSlot>();
    // With a merge already saved, finishing still raises the finished event, so whoever listens
    // can go on to the next scenario.
    if (slot != nullptr && slot->isMerged) {
        FinishTutorial();
        return;
    }
    // Auto-enabling goes off first, so that the battle's readiness does not switch the button on
    // again after it is disabled.
    SetAutoEnableBattleButton(false);
    DisableBattleButton();
    if (CanStartTutorial()) {
        StartTutorial();
        return;
    }
    if (battleController != nullptr) {
        waiting.Follow<bool>(battleController->IsWaveInProgress(),
                             {this, &MergeScenario::OnWaveInProgressChanged}, false);
    }
    if (Location::Limits::WarriorsLimitsPopup* popup = warriorsLimitsPopup.Get()) {
        waiting.Add(popup->OnPopupActivityChangedEvent, {this, &MergeScenario::OnPopupActivityChanged});
    }
    if (board != nullptr) {
        waiting.Add(board->OnUnitsOnBoardChangedEvent, {this, &MergeScenario::OnUnitsCountChanged});
    }
    if (Location::Spawn::SpawnUnitsPanel* panel = spawnUnitsPanel.Get()) {
        waiting.Add(panel->OnInitedEvent, {this, &MergeScenario::Retry});
    }
}

bool MergeScenario::CanStartTutorial() {
    const Location::Limits::WarriorsLimitsPopup* popup = warriorsLimitsPopup.Get();
    return IsPanelInited() && !IsWaveInProgress() && (popup == nullptr || !popup->IsActive()) &&
           UnitsOnBoard() == UnitsToMerge;
}

void MergeScenario::Retry() {
    if (!IsWaiting()) {
        return;
    }
    // Cleared first because TryToShowTutorial subscribes again when a condition still fails;
    // otherwise each retry would add another set of calls.
    waiting.Clear();
    TryToShowTutorial();
}

void MergeScenario::OnWaveInProgressChanged(const bool& inProgress) {
    if (!inProgress) {
        Retry();
    }
}

void MergeScenario::OnPopupActivityChanged(const bool& isActive) {
    if (!isActive) {
        Retry();
    }
}

// Serves both phases. While waiting, a change from 1 to 2 makes Retry read the board again; while
// running without a drag view, 2 to 1 counts as the merge and a rise to 3 changes nothing.
void MergeScenario::OnUnitsCountChanged(const int& count) {
    if (IsRunning()) {
        if (count < UnitsToMerge && !mergeDragViewController) {
            FinishTutorial();
        }
        return;
    }
    Retry();
}

void MergeScenario::OnMerged() {
    if (IsRunning()) {
        FinishTutorial();
    }
}

void MergeScenario::ShowFirstTutorialStep() {
    if (UI::TooltipView* tooltip = tooltipView.Get()) {
        tooltip->ShowAnimated();
    }
    if (Merge::MergeDragViewController* drag = mergeDragViewController.Get()) {
        running.Add(drag->OnMergedEvent, {this, &MergeScenario::OnMerged});
    } else if (board != nullptr) {
        running.Add(board->OnUnitsOnBoardChangedEvent, {this, &MergeScenario::OnUnitsCountChanged});
    }
}

void MergeScenario::OnFinishTutorialHandler() {
    ReleaseBattleButton();
    if (UI::TooltipView* tooltip = tooltipView.Get()) {
        tooltip->HideAnimated();
    }
    running.Clear();
}

} // namespace Game::Tutorial
