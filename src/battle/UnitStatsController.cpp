#include "battle/UnitStatsController.h"

#include "balance/BalanceContainer.h"
#include "economy/GlobalUpgradesSlot.h"
#include "economy/Upgrades.h"
#include "engine/di/Container.h"
#include "persistence/Storage.h"

namespace Game::Battle::Controller {

using Data::UpgradeType;

UnitStatsController::UnitStatsController(Engine::DI::Container& container)
    : balance(container.TryResolve<::Core::Balance::BalanceContainer>()),
      storage(container.TryResolve<Vantorix::Persistence::Storage>()) {}

void UnitStatsController::Initialize() {
    upgradeStates.clear();
    for (const auto& name : Data::UpgradeTypeNames) {
        if (name.value == UpgradeType::None) {
            continue;
        }
        upgradeStates.emplace_back(name.value, GetSummaryValueByUpgrade(name.value));
    }
}

const Data::UpgradeState* UnitStatsController::GetUpgradeState(UpgradeType type) const {
    for (const auto& state : upgradeStates) {
        if (state.Type() == type) {
            return &state;
        }
    }
    return nullptr;
}

Data::UpgradeState* UnitStatsController::FindState(UpgradeType type) {
    return const_cast<Data::UpgradeState*>(GetUpgradeState(type));
}

bool UnitStatsController::TryGetUpgradeState(UpgradeType type,
                                             const Data::UpgradeState*& upgradeState) const {
    upgradeState = GetUpgradeState(type);
    return upgradeState != nullptr;
}

void UnitStatsController::TryUpdateState(UpgradeType type) {
    if (Data::UpgradeState* state = FindState(type)) {
        state->RefreshModifier(GetSummaryValueByUpgrade(type));
    }
}

const GlobalUpgrades::Data::GlobalUpgradesSlot* UnitStatsController::BoughtUpgrades() const {
    if (upgradesSlot != nullptr) {
        return upgradesSlot;
    }
    return storage == nullptr ? nullptr : storage->Get<GlobalUpgrades::Data::GlobalUpgradesSlot>();
}

float UnitStatsController::GetSummaryValueByUpgrade(UpgradeType type) const {
    const auto* upgrades = balance == nullptr ? nullptr : balance->Get<Game::Player::Data::Upgrades>();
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

} // namespace Game::Battle::Controller
