#pragma once

#include "battle/UpgradeState.h"
#include "engine/di/IInitializable.h"

#include <vector>

namespace Engine::DI {
class Container;
}
namespace Core::Balance {
class BalanceContainer;
}
namespace Vantorix::Persistence {
class Storage;
}
namespace Game::GlobalUpgrades::Data {
class GlobalUpgradesSlot;
}

namespace Game::Battle::Controller {

/// The percentages the global upgrades bought in the menu add to every unit, summed once per location.
class UnitStatsController : public Engine::DI::IInitializable {
public:
    explicit UnitStatsController(Engine::DI::Container& container);
    UnitStatsController(const ::Core::Balance::BalanceContainer* balance,
                        const Vantorix::Persistence::Storage* storage)
        : balance(balance), storage(storage) {}
    /// Reads the bought upgrades from that record instead of the storage (tools and tests).
    UnitStatsController(const ::Core::Balance::BalanceContainer* balance,
                        const GlobalUpgrades::Data::GlobalUpgradesSlot* upgradesSlot)
        : balance(balance), upgradesSlot(upgradesSlot) {}

    /// One state per upgrade line after None, in declaration order.
    void Initialize() override;

    const Data::UpgradeState* GetUpgradeState(Data::UpgradeType type) const;
    bool TryGetUpgradeState(Data::UpgradeType type, const Data::UpgradeState*& upgradeState) const;
    void TryUpdateState(Data::UpgradeType type);
    /// The column of that line summed over every bought upgrade; 0 for MergeLimit.
    float GetSummaryValueByUpgrade(Data::UpgradeType type) const;

    const Data::UpgradeState* AttackUpgrade() const { return GetUpgradeState(Data::UpgradeType::Attack); }
    const Data::UpgradeState* AttackRateUpgrade() const {
        return GetUpgradeState(Data::UpgradeType::AttackRate);
    }
    const Data::UpgradeState* HitPointsUpgrade() const {
        return GetUpgradeState(Data::UpgradeType::HitPoints);
    }
    const Data::UpgradeState* ArmorUpgrade() const { return GetUpgradeState(Data::UpgradeType::Armor); }
    const Data::UpgradeState* AbilityCooldownUpgrade() const {
        return GetUpgradeState(Data::UpgradeType::AbilityCooldown);
    }
    const std::vector<Data::UpgradeState>& UpgradeStates() const { return upgradeStates; }

private:
    Data::UpgradeState* FindState(Data::UpgradeType type);
    const GlobalUpgrades::Data::GlobalUpgradesSlot* BoughtUpgrades() const;

    const ::Core::Balance::BalanceContainer* balance = nullptr;
    const Vantorix::Persistence::Storage* storage = nullptr;
    const GlobalUpgrades::Data::GlobalUpgradesSlot* upgradesSlot = nullptr;
    std::vector<Data::UpgradeState> upgradeStates;
};

} // namespace Game::Battle::Controller
