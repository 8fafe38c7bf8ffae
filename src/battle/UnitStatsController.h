#pragma once

#include "battle/UpgradeState.h"
#include "engine/di/IInitializable.h"

#include <vector>

namespace Engine::DI {
class Container;
}
namespace Game::Balance {
class BalanceContainer;
}
namespace Game::Persistence {
class Storage;
}
namespace Game::Economy {
class GlobalUpgradesSlot;
}

namespace Game::Battle {

/// The percentages the global upgrades bought in the menu add to every unit, summed once per location.
class UnitStatsController : public Engine::DI::IInitializable {
public:
    explicit UnitStatsController(Engine::DI::Container& container);
    UnitStatsController(const Balance::BalanceContainer* balance, const Persistence::Storage* storage)
        : balance(balance), storage(storage) {}
    /// Reads the bought upgrades from that record instead of the storage (tools and tests).
    UnitStatsController(const Balance::BalanceContainer* balance,
                        const Economy::GlobalUpgradesSlot* upgradesSlot)
        : balance(balance), upgradesSlot(upgradesSlot) {}

    /// One state per upgrade line after None, in declaration order.
    void Initialize() override;

    const UpgradeState* GetUpgradeState(Economy::UpgradeType type) const;
    bool TryGetUpgradeState(Economy::UpgradeType type, const UpgradeState*& upgradeState) const;
    void TryUpdateState(Economy::UpgradeType type);
    /// The column of that line summed over every bought upgrade; 0 for MergeLimit.
    float GetSummaryValueByUpgrade(Economy::UpgradeType type) const;

    const UpgradeState* AttackUpgrade() const { return GetUpgradeState(Economy::UpgradeType::Attack); }
    const UpgradeState* AttackRateUpgrade() const {
        return GetUpgradeState(Economy::UpgradeType::AttackRate);
    }
    const UpgradeState* HitPointsUpgrade() const { return GetUpgradeState(Economy::UpgradeType::HitPoints); }
    const UpgradeState* ArmorUpgrade() const { return GetUpgradeState(Economy::UpgradeType::Armor); }
    const UpgradeState* AbilityCooldownUpgrade() const {
        return GetUpgradeState(Economy::UpgradeType::AbilityCooldown);
    }
    const std::vector<UpgradeState>& UpgradeStates() const { return upgradeStates; }

private:
    UpgradeState* FindState(Economy::UpgradeType type);
    const Economy::GlobalUpgradesSlot* BoughtUpgrades() const;

    const Balance::BalanceContainer* balance = nullptr;
    const Persistence::Storage* storage = nullptr;
    const Economy::GlobalUpgradesSlot* upgradesSlot = nullptr;
    std::vector<UpgradeState> upgradeStates;
};

} // namespace Game::Battle
