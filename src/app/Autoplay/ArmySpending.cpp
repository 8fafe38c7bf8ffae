/*
 * Chooses at most one button press per call from what the scene and the scope's controllers show
 * at that moment, and leaves the pressing to the caller's tap callback. A press counts only when
 * the callback returns true; a refused one falls through to the next candidate. While the limits
 * popup is open UseLimitsPopup takes the turn, otherwise Spend tries its purchases in a fixed
 * order. Between calls only the number of accepted rerolls is remembered, so OnWaveStarted has to
 * run for each wave or the reroll budget stays used up.
 */
#include "app/Autoplay/ArmySpending.h"

#include "battle/BattleEntity.h"
#include "economy/ResourcePrice.h"
#include "economy/ResourcesController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/di/Container.h"
#include "engine/ui/Button.h"
#include "location/limits/WarriorLimitsPanel.h"
#include "location/limits/WarriorsLimitUpgradeButton.h"
#include "location/limits/WarriorsLimitsPopup.h"
#include "location/spawn/PartyLimitUpgradeButton.h"
#include "merge/IMergeCellsController.h"
#include "merge/IMergeShopController.h"
#include "merge/IMergeUnitsController.h"
#include "merge/MergeCell.h"
#include "merge/shop/RerollMergeShopButton.h"
#include "ui/Widgets/ButtonView.h"

#include <fmt/format.h>
#include <vector>

namespace Game::App {

namespace {

Engine::UI::Button* ViewButton(const UI::ButtonView* view) {
    // A missing view becomes a null button and goes to the tap callback like that, so the callback
    // has to accept null.
    return view == nullptr ? nullptr : view->Button();
}

bool SameUnit(const Battle::BattleEntity& a, const Battle::BattleEntity& b) {
    return a.Type() == b.Type() && a.Level() == b.Level();
}

} // namespace

// True means that an open popup took this turn, not that a level was bought: it is returned even
// when each tap was refused.
bool ArmySpending::UseLimitsPopup(const Tap& tap, Engine::DI::Container& scope) {
    for (auto* popup : runtime.sceneManager().FindObjectsOfType<Location::Limits::WarriorsLimitsPopup>()) {
        if (!popup->IsActive()) {
            continue;
        }
        const auto* resources = scope.TryResolve<Economy::ResourcesController>();
        // The cheapest affordable level first: more units of the cheap kinds come before a new kind's extra.
        Location::Limits::WarriorLimitsPanel* cheapest = nullptr;
        for (const auto& ref : popup->Panels()) {
            Location::Limits::WarriorLimitsPanel* panel = ref.Get();
            // The empty-price test also keeps the front() calls below valid. Without a resources
            // controller no panel qualifies, and the popup is merely closed.
            if (panel == nullptr || panel->isMaxLevel() || panel->CurrentCount() <= 0 ||
                panel->CurrentPrice().empty() || resources == nullptr ||
                !Economy::ResourcePrice::IsAffordable(*resources, panel->CurrentPrice())) {
                continue;
            }
            // Only the amount of the first price item is compared, whatever its resource. The
            // strict comparison keeps the earlier panel on a tie: of 30, 20 and 20 the second is
            // chosen.
            if (cheapest == nullptr ||
                panel->CurrentPrice().front().Value < cheapest->CurrentPrice().front().Value) {
                cheapest = panel;
            }
        }
        // The count is part of the move's name, so the same panel at another count is a new move
        // to the callback, not a repeat of one that failed.
        if (cheapest != nullptr &&
            tap(fmt::format("limit {0} {1}", cheapest->Collection(), cheapest->CurrentCount()),
                ViewButton(cheapest->upgradeButtonView.Get()))) {
            return true;
        }
        for (auto* button : popup->gameObject().GetComponentsInChildren<Engine::UI::Button>()) {
            if (button->gameObject().name() == "CloseButton" && tap("close limits", button)) {
                return true;
            }
        }
        return true; // nothing under the popup can be reached while it is open
    }
    return false;
}

// The order is the priority: short-circuiting runs a later step only when the earlier ones had no
// tap accepted, which keeps this to one move per call.
bool ArmySpending::Spend(const Tap& tap, Engine::DI::Container& scope) {
    return RaisePartyLimit(tap, scope) || OpenLimits(tap) || Reroll(tap, scope);
}

bool ArmySpending::RaisePartyLimit(const Tap& tap, Engine::DI::Container& scope) {
    const auto* units = scope.TryResolve<Merge::IMergeUnitsController>();
    // Only a full party is worth a higher limit: 7 units of 8 stop here, 8 of 8 go on.
    if (units == nullptr || units->UnitsCount().Value() < units->MaxUnitCount().Value()) {
        return false;
    }
    for (auto* button :
         runtime.sceneManager().FindObjectsOfType<Location::Spawn::PartyLimitUpgradeButton>()) {
        if (button->CanUpgrade() && tap(fmt::format("party limit {0}", units->MaxUnitCount().Value()),
                                        ViewButton(button->buttonView.Get()))) {
            return true;
        }
    }
    return false;
}

bool ArmySpending::OpenLimits(const Tap& tap) {
    for (auto* limits :
         runtime.sceneManager().FindObjectsOfType<Location::Limits::WarriorsLimitUpgradeButton>()) {
        // This tap buys nothing itself. It opens the popup, and the level is bought by
        // UseLimitsPopup in a later call.
        if (limits->CanUpgrade() && tap("limits", limits->GetComponent<Engine::UI::Button>())) {
            return true;
        }
    }
    return false;
}

bool ArmySpending::Reroll(const Tap& tap, Engine::DI::Container& scope) {
    // With a budget of 2, the counter values 0 and 1 pass and 2 is refused until the next wave.
    if (rerolls >= RerollsPerWave) {
        return false;
    }
    const auto* cells = scope.TryResolve<Merge::IMergeCellsController>();
    const auto* shop = scope.TryResolve<Merge::IMergeShopController>();
    if (cells == nullptr || shop == nullptr) {
        return false;
    }
    std::vector<const Battle::BattleEntity*> board;
    bool freeCell = false;
    for (const Merge::MergeCell* cell : cells->Cells()) {
        if (cell->IsShop() || !cell->IsUnlocked()) {
            continue;
        }
        freeCell |= cell->IsFree();
        // A unit that covers several cells is added once per cell; the list is only searched for a
        // match, so repeats do no harm.
        if (const auto* unit = cell->CellObject()) {
            board.push_back(unit);
        }
    }
    // Useful: a shop unit that finds a free cell or merges with a unit of the board.
    bool stocked = false;
    for (const Merge::MergeCell* place : shop->ShopCells()) {
        const auto* unit = place == nullptr ? nullptr : place->CellObject();
        if (unit == nullptr) {
            continue;
        }
        stocked = true;
        if (freeCell) {
            return false;
        }
        for (const auto* other : board) {
            if (SameUnit(*unit, *other)) {
                return false;
            }
        }
    }
    // An empty shop is told apart from a useless one and is not rerolled. A reroll follows when,
    // say, a full board has levels 1 and 3 of a type and the shop offers only its level 2.
    if (!stocked) {
        return false;
    }
    for (auto* reroll : runtime.sceneManager().FindObjectsOfType<Merge::RerollMergeShopButton>()) {
        const auto* view = reroll->GetComponent<UI::ButtonView>();
        // The counter rises only after an accepted tap, and being in the name it makes the wave's
        // second reroll a different move from the first.
        if (tap(fmt::format("reroll {0}", rerolls), ViewButton(view))) {
            ++rerolls;
            return true;
        }
    }
    return false;
}

} // namespace Game::App
