/*
 * Starts the lesson at once when its conditions hold, or else waits on battle and location signals
 * and tests the conditions again at each one. Once running, it holds the battle button, points at
 * the upgrade button and grants the gift, then follows the limits popup until a level-up finishes
 * it. Subscriptions live in two groups: `waiting` before the start and `running` during the
 * lesson, each cleared when its phase is left through Retry or the finish handler.
 */
#include "tutorial/UpgradeLimitScenario.h"

#include "balance/BalanceContainer.h"
#include "balance/BattleUnitsSpawnCountInfo.h"
#include "economy/ResourcesController.h"
#include "engine/di/Container.h"
#include "location/limits/WarriorsLimitsPopup.h"
#include "location/spawn/SpawnUnitsPanel.h"
#include "location/waves/BattleController.h"
#include "persistence/Storage.h"
#include "progress/ProgressSlot.h"

namespace Game::Tutorial {

using Progress::LocationState;

void UpgradeLimitScenario::Inject(Engine::DI::Container& container) {
    BaseTutorialScenario::Inject(container);
    storage = container.TryResolve<Persistence::Storage>();
    resources = container.TryResolve<Economy::ResourcesController>();
    balance = container.TryResolve<Balance::BalanceContainer>();
}

void UpgradeLimitScenario::TryToShowTutorial() {
    if (CanStartTutorial()) {
        StartTutorial();
        return;
    }
    // The wave's end and the location's state are separate conditions, and either may be the last
    // to come true, so both signals lead to Retry.
    if (battleController != nullptr) {
        waiting.Add(battleController->OnBattleEndEvent, {this, &UpgradeLimitScenario::OnBattleEnd});
    }
    if (auto* progress = storage == nullptr ? nullptr : storage->Get<Progress::ProgressSlot>()) {
        waiting.Follow<LocationState>(progress->LocationState,
                                      {this, &UpgradeLimitScenario::OnLocationStateChanged}, false);
    }
}

bool UpgradeLimitScenario::CanStartTutorial() {
    const auto* progress = storage == nullptr ? nullptr : storage->Get<Progress::ProgressSlot>();
    // All three must hold together: with BattleCount at 0 the lesson stays back even if the
    // location is already waiting and no wave runs.
    return progress != nullptr && progress->BattleCount >= 1 &&
           progress->LocationState->Value() == LocationState::WaitingBattle && !IsWaveInProgress();
}

void UpgradeLimitScenario::Retry() {
    if (!IsWaiting()) {
        return;
    }
    // TryToShowTutorial subscribes again when the conditions still fail, so the old subscriptions
    // go first; otherwise each failed try would add another pair.
    waiting.Clear();
    TryToShowTutorial();
}

void UpgradeLimitScenario::OnBattleEnd(const bool& /*isBattleWin*/) {
    Retry();
}

void UpgradeLimitScenario::OnLocationStateChanged(const LocationState& /*state*/) {
    Retry();
}

void UpgradeLimitScenario::ShowFirstTutorialStep() {
    SetAutoEnableBattleButton(false);
    DisableBattleButton();
    Location::Limits::WarriorsLimitsPopup* limits = popup.Get();
    // With the limits already open the pointer stays hidden; OnPopupActivityChanged brings it up
    // when they close.
    if (limits == nullptr || !limits->IsActive()) {
        if (Location::Spawn::SpawnUnitsPanel* panel = spawnUnitsPanel.Get()) {
            panel->ShowUpgradeTooltip();
        }
    }
    if (limits != nullptr) {
        running.Add(limits->OnLevelUpEvent, {this, &UpgradeLimitScenario::OnLevelUp});
        running.Add(limits->OnPopupActivityChangedEvent,
                    {this, &UpgradeLimitScenario::OnPopupActivityChanged});
    }
    GiveGift();
}

std::vector<Balance::KeyValueItem>
UpgradeLimitScenario::GiftPrice(const Balance::BalanceContainer* container) {
    const auto* table = container == nullptr ? nullptr : container->Get<Balance::BattleUnitsSpawnCountInfo>();
    if (table == nullptr || table->LocationUnitsSpawnInfos().empty()) {
        return {};
    }
    // Looks at the first kind of the first location. Index 1 is the second level, so a kind with a
    // single SpawnInfos entry yields an empty price and GiveGift adds nothing.
    const auto& kinds = table->LocationUnitsSpawnInfos().front().CollectionSpawnInfos;
    if (kinds.empty() || kinds.front().SpawnInfos.size() < 2) {
        return {};
    }
    return kinds.front().SpawnInfos[1].Price;
}

void UpgradeLimitScenario::GiveGift() {
    if (resources == nullptr) {
        return;
    }
    for (const Balance::KeyValueItem& item : GiftPrice(balance)) {
        resources->TryAddResource(item.Id, item.Value);
    }
}

void UpgradeLimitScenario::OnLevelUp(const std::string& /*collection*/, const int& /*level*/) {
    // Any raised limit ends the lesson, whichever collection or level it was, so both arguments
    // are ignored.
    if (IsRunning()) {
        FinishTutorial();
    }
}

void UpgradeLimitScenario::OnPopupActivityChanged(const bool& isActive) {
    Location::Spawn::SpawnUnitsPanel* panel = spawnUnitsPanel.Get();
    if (panel == nullptr || !IsRunning()) {
        return;
    }
    if (isActive) {
        panel->HideUpgradeTooltip();
    } else {
        panel->ShowUpgradeTooltip();
    }
}

// Undoes what ShowFirstTutorialStep set up: the battle button is released, the pointer hidden and
// the popup listeners dropped, so later level-ups no longer reach this scenario.
void UpgradeLimitScenario::OnFinishTutorialHandler() {
    ReleaseBattleButton();
    if (Location::Spawn::SpawnUnitsPanel* panel = spawnUnitsPanel.Get()) {
        panel->HideUpgradeTooltip();
    }
    running.Clear();
}

} // namespace Game::Tutorial
