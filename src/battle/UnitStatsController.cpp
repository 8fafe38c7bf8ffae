/*
 * Turns the bought global upgrades into one sum per upgrade type, kept in upgradeStates and handed
 * out by pointer. Initialize fills the list from the balance table and the bought record; until
 * then lookups find nothing. The sums are a snapshot: later purchases show only after
 * TryUpdateState or another Initialize.
 */
#include "battle/UnitStatsController.h"

#include "balance/BalanceContainer.h"
#include "economy/GlobalUpgradesSlot.h"
#include "economy/Upgrades.h"
#include "engine/di/Container.h"
#include "persistence/Storage.h"

namespace Game::Battle {

using Economy::UpgradeType;

UnitStatsController::UnitStatsController(Engine::DI::Container& container)
    : balance(container.TryResolve<Balance::BalanceContainer>()),
      storage(container.TryResolve<Persistence::Storage>()) {}

void UnitStatsController::Initialize() {
    // Clearing keeps a second call from doubling the list, but it invalidates pointers handed out
    // earlier by GetUpgradeState.
    upgradeStates.clear();
    for (const auto& name : Economy::UpgradeTypeNames) {
        if (name.value == UpgradeType::None) {
            continue;
        }
        upgradeStates.emplace_back(name.value, GetSummaryValueByUpgrade(name.value));
    }
}

const UpgradeState* UnitStatsController::GetUpgradeState(UpgradeType type) const {
    for (const auto& state : upgradeStates) {
        if (state.Type() == type) {
            return &state;
        }
    }
    return nullptr;
}

UpgradeState* UnitStatsController::FindState(UpgradeType type) {
    return const_cast<UpgradeState*>(GetUpgradeState(type));
}

bool UnitStatsController::TryGetUpgradeState(UpgradeType type, const UpgradeState*& upgradeState) const {
    upgradeState = GetUpgradeState(type);
    return upgradeState != nullptr;
}

void UnitStatsController::TryUpdateState(UpgradeType type) {
    if (UpgradeState* state = FindState(type)) {
        // Changes the state in place, so pointers callers already hold stay valid and see the new
        // sum.
        state->RefreshModifier(GetSummaryValueByUpgrade(type));
    }
}

// A record given to the constructor wins over the storage, which is asked again on each call.
const Economy::GlobalUpgradesSlot* UnitStatsController::BoughtUpgrades() const {
    if (upgradesSlot != nullptr) {
        return upgradesSlot;
    }
    return storage == nullptr ? nullptr : storage->Get<Economy::GlobalUpgradesSlot>();
}

// Values add up and don't compound: bought rows with Attack 5 and 10 give 15. A missing table or
// record gives 0.
float UnitStatsController::GetSummaryValueByUpgrade(UpgradeType type) const {
    const auto* upgrades = balance == nullptr ? nullptr : balance->Get<Economy::Upgrades>();
    const auto* bought = BoughtUpgrades();
    if (upgrades == nullptr || bought == nullptr) {
        return 0.0f;
    }
    float sum = 0.0f;
    for (const auto& row : upgrades->All()) {
        if (!bought->IsBought(row.Id)) {
            continue;
        }
        switch (type) {
        case UpgradeType::Attack:
            sum += row.Attack;
            break;
        case UpgradeType::AttackRate:
            sum += row.AttackRate;
            break;
        case UpgradeType::HitPoints:
            sum += row.Health;
            break;
        case UpgradeType::Armor:
            sum += row.Armor;
            break;
        case UpgradeType::AbilityCooldown:
            sum += row.AbilityCooldown;
            break;
        default:
            break;
        }
    }
    return sum;
}

} // namespace Game::Battle
