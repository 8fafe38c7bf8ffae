/*
 * Sums the power of the units standing on the board and shows it with a coloured flash. Inject
 * binds two sources: the location state, which switches the panel's object on only while a battle
 * is awaited, and the board, whose put and take events each trigger a full Recompute. The last sum
 * is kept to choose the next flash colour, and StopListening releases both sources.
 */
#include "location/spawn/PowerMergePanel.h"

#include "balance/BalanceContainer.h"
#include "balance/BattleEntitiesInfo.h"
#include "battle/BattleEntity.h"
#include "engine/core/GameObject.h"
#include "engine/core/text/NumberFormat.h"
#include "engine/di/Container.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "logging/Log.h"
#include "merge/MergeCell.h"
#include "merge/MergeGridViewController.h"
#include "persistence/Storage.h"
#include "progress/ProgressSlot.h"
#include "reactive/ReactiveExtensions.h"
#include "ui/Widgets/ScaleTween.h"

#include <algorithm>
#include <fmt/format.h>

namespace Game::Location::Spawn {

using Reactive::ReactiveExtensions;

PowerMergePanel::~PowerMergePanel() {
    // A panel destroyed before it woke gets no OnDestroy; the record outlives it.
    StopListening();
}

void PowerMergePanel::Inject(Engine::DI::Container& container) {
    // Both bindings are replaced below, so those of an earlier injection are dropped while they
    // can still be reached.
    StopListening();
    const auto* balance = container.TryResolve<Balance::BalanceContainer>();
    entitiesInfo = balance == nullptr ? nullptr : balance->Get<Balance::BattleEntitiesInfo>();
    auto* storage = container.TryResolve<Persistence::Storage>();
    if (auto* progress = storage == nullptr ? nullptr : storage->Get<Progress::ProgressSlot>()) {
        // The shared pointer keeps the state object alive until StopListening has unsubscribed
        // from it.
        locationState = progress->LocationState;
        // The handler is also called at once, so the panel's visibility is right before the first
        // change of state.
        ReactiveExtensions::SubscribeAndCall<Progress::LocationState>(
            *locationState, this, &PowerMergePanel::OnLocationStateHandler);
    }
    board = container.TryResolve<Merge::MergeGridViewController>();
    if (Merge::MergeGridViewController* grid = board.Get()) {
        grid->OnEntityPutToCellEvent.AddListener(this, &PowerMergePanel::OnBoardChanged);
        grid->OnEntityTakenFromCellEvent.AddListener(this, &PowerMergePanel::OnBoardChanged);
    }
    Recompute();
}

void PowerMergePanel::OnDestroy() {
    StopListening();
}

void PowerMergePanel::OnLocationStateHandler(const Progress::LocationState& state) {
    gameObject().SetActive(state == Progress::LocationState::WaitingBattle);
}

void PowerMergePanel::OnBoardChanged(BattleEntity* const& /*entity*/) {
    Recompute();
}

void PowerMergePanel::Recompute() {
    units.clear();
    float power = 0.0f;
    if (const Merge::MergeGridViewController* grid = board.Get()) {
        for (const Merge::MergeCell* cell : grid->Cells()) {
            const BattleEntity* unit = cell->CellObject();
            // Shop cells, locked cells and empty cells add nothing. A unit found in several cells
            // counts once: one of power 40 reported by two cells adds 40, not 80.
            if (cell->IsShop() || !cell->IsUnlocked() || unit == nullptr ||
                std::find(units.begin(), units.end(), unit) != units.end()) {
                continue;
            }
            units.push_back(unit);
            const auto* row = entitiesInfo == nullptr
                                  ? nullptr
                                  : entitiesInfo->TryGetBattleEntityInfo(unit->Type(), unit->Level());
            // A unit with no balance row stays in the list but adds 0.
            power += row == nullptr ? 0.0f : row->Power();
        }
    }
    Engine::UI::Text* label = powerLabel.Get();
    if (label != nullptr) {
        label->text = fmt::format("<sprite name=sword> {0}", Engine::Text::FormatFloat(power));
        // A fade still running from the last change is stopped first, or it would go on
        // overwriting the new colour.
        Engine::Tween::Kill(label);
        // The comparison is strict: from 100 to 120 flashes green, while 100 to 100 flashes red.
        // The first sum is compared with 0.
        label->color = power > powerOld ? Engine::Color::Green() : Engine::Color::Red();
        Engine::UI::DOColor(*label, Engine::Color::White(), ColorDuration);
        if (UI::ScaleTween* pop = powerPop.Get()) {
            pop->Play();
        }
    }
    // Stored only after the comparison, and also without a label, so Power() stays current.
    powerOld = power;
}

void PowerMergePanel::StopListening() {
    if (locationState) {
        ReactiveExtensions::Unsubscribe<Progress::LocationState>(*locationState, this,
                                                                 &PowerMergePanel::OnLocationStateHandler);
        // Emptied here so that the destructor's call after OnDestroy doesn't unsubscribe a second
        // time.
        locationState.reset();
    }
    if (Merge::MergeGridViewController* grid = board.Get()) {
        grid->OnEntityPutToCellEvent.RemoveListener(this, &PowerMergePanel::OnBoardChanged);
        grid->OnEntityTakenFromCellEvent.RemoveListener(this, &PowerMergePanel::OnBoardChanged);
    }
    board.Reset();
}

} // namespace Game::Location::Spawn
