#pragma once

#include "battle/EntityStatsModifier.h"
#include "economy/UpgradeType.h"

namespace Game::Battle {
class UnitStatsController;

/// The stat percentages of a player's unit: the global upgrades bought before the location started.
/// Without the stats controller a unit gets no upgrade (0 percent).
class UnitStatsModifier : public EntityStatsModifier {
public:
    void Inject(Engine::DI::Container& container) override;
    void SetStatsController(const UnitStatsController* controller) { stats = controller; }

    float AttackModifier() const override { return Modifier(Economy::UpgradeType::Attack); }
    float AttackRateModifier() const override { return Modifier(Economy::UpgradeType::AttackRate); }
    float HitPointsModifier() const override { return Modifier(Economy::UpgradeType::HitPoints); }
    float ArmorModifier() const override { return Modifier(Economy::UpgradeType::Armor); }
    float AbilityCooldownModifier() const override { return Modifier(Economy::UpgradeType::AbilityCooldown); }

private:
    float Modifier(Economy::UpgradeType type) const;

    const UnitStatsController* stats = nullptr;
};

} // namespace Game::Battle
