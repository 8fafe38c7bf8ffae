#pragma once

#include "battle/EntityStatsModifier.h"
#include "economy/UpgradeType.h"

namespace Game::Battle::Controller {
class UnitStatsController;
}

namespace Game::Battle::ViewController {

/// The stat percentages of a player's unit: the global upgrades bought before the location started.
/// Without the stats controller a unit gets no upgrade (0 percent).
class UnitStatsModifier : public EntityStatsModifier {
public:
    void Inject(Engine::DI::Container& container) override;
    void SetStatsController(const Controller::UnitStatsController* controller) { stats = controller; }

    float AttackModifier() const override { return Modifier(Data::UpgradeType::Attack); }
    float AttackRateModifier() const override { return Modifier(Data::UpgradeType::AttackRate); }
    float HitPointsModifier() const override { return Modifier(Data::UpgradeType::HitPoints); }
    float ArmorModifier() const override { return Modifier(Data::UpgradeType::Armor); }
    float AbilityCooldownModifier() const override { return Modifier(Data::UpgradeType::AbilityCooldown); }

private:
    float Modifier(Data::UpgradeType type) const;

    const Controller::UnitStatsController* stats = nullptr;
};

} // namespace Game::Battle::ViewController
