#pragma once

#include "engine/core/Component.h"

namespace Game::Battle {

/// Stat percentages of an entity (20 means plus 20 percent). The base reports 1 for each, so an entity
/// carrying only the base gets 1 percent; units carry UnitStatsModifier with the bought upgrades.
class EntityStatsModifier : public Engine::Component {
public:
    virtual float AttackModifier() const { return 1.0f; }
    virtual float AttackRateModifier() const { return 1.0f; }
    virtual float HitPointsModifier() const { return 1.0f; }
    virtual float ArmorModifier() const { return 1.0f; }
    virtual float AbilityCooldownModifier() const { return 1.0f; }

    using Getter = float (EntityStatsModifier::*)() const;

    /// 1 + value / 100 (hit points, armour, attack damage); 1 without a modifier.
    static float GrowthFactor(const EntityStatsModifier* modifier, Getter getter);
    /// With x = value / 100: 1 when x < 0, else 1 − min(x, 1) (attack interval, cooldown); 1 without one.
    static float ShrinkFactor(const EntityStatsModifier* modifier, Getter getter);
};

} // namespace Game::Battle
