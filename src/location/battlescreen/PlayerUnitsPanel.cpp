/*
 * Sums the hit points of the wave's units and shows them as a number and as a bar. The battle
 * start event sets the reference sum, startHP, and each later hit-point event recomputes the total
 * from the controller's unit list, so no running count can drift. Both events end in Refresh.
 */
#include "location/battlescreen/PlayerUnitsPanel.h"

#include "battle/BattleEntity.h"
#include "battle/EntityHitPoints.h"
#include "engine/core/GameObject.h"
#include "engine/core/text/NumberFormat.h"
#include "engine/di/Container.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "location/battlescreen/IBattleScreenController.h"
#include "ui/Widgets/ScaleTween.h"

namespace Game::Location::BattleScreen {

PlayerUnitsPanel::~PlayerUnitsPanel() {
    subscriptions.Clear();
}

void PlayerUnitsPanel::Inject(Engine::DI::Container& container) {
    HideablePanel::Inject(container);
    // A repeated Inject drops the old listeners first, so one event does not refresh the panel
    // twice.
    subscriptions.Clear();
    battle = &container.Resolve<IBattleScreenController>();
    subscriptions.Add(battle->OnBattleStartEvent(), {this, &PlayerUnitsPanel::OnBattleStart});
    subscriptions.Add(battle->OnUnitHPChangedEvent(), {this, &PlayerUnitsPanel::Refresh});
}

void PlayerUnitsPanel::OnDestroy() {
    HideablePanel::OnDestroy();
    subscriptions.Clear();
}

void PlayerUnitsPanel::OnBattleStart() {
    // Starts from zero so that an earlier wave's sum is not carried over. Maximum hit points are
    // added, so units that enter wounded start with the bar below full.
    startHP = 0.0f;
    for (const Engine::Ref<Battle::BattleEntity>& unit : battle->Units()) {
        if (const Battle::EntityHitPoints* hitPoints = unit ? unit->HitPoints() : nullptr) {
            startHP += hitPoints->MaxHitPoints();
        }
    }
    Refresh();
}

void PlayerUnitsPanel::Refresh() {
    // A unit that died and was removed has no hit points left to count.
    float total = 0.0f;
    for (const Engine::Ref<Battle::BattleEntity>& unit : battle->Units()) {
        if (const Battle::EntityHitPoints* hitPoints = unit ? unit->HitPoints() : nullptr) {
            total += hitPoints->CurrentHitPoints();
        }
    }
    Engine::UI::Text* label = hpAmountLabel.Get();
    if (label != nullptr) {
        label->text = Engine::Text::FormatFixed(total, 0);
    }
    if (Engine::UI::Image* bar = waveProgress.Get()) {
        // With two units of 100 at most, startHP is 200; one left at 50 and the other removed
        // gives 50 / 200 = 0.25. Before the first battle start startHP is 0, and the check avoids
        // dividing by it.
        bar->fillAmount = startHP > 0.0f ? total / startHP : 0.0f;
    }
    if (label != nullptr) {
        if (UI::ScaleTween* pop = hpAmountPop.Get()) {
            pop->Play();
        }
    }
}

} // namespace Game::Location::BattleScreen
