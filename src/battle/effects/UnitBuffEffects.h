#pragma once

namespace Engine::DI {
class Container;
}

namespace Game::Battle {

class BattleEntity;

/// The wave-start step that turns a unit's timed buffs into effect components: each effect is taken from
/// the unit's object, or added when absent, and gets the buff's parameters. A unit without the buff is
/// left alone.
class UnitBuffEffects {
public:
    static bool TryAddShieldToUnit(BattleEntity& unit);
    static bool TryAddGiantBuffToUnit(BattleEntity& unit);
    static bool TryAddBerserkBuffToUnit(BattleEntity& unit);
    static bool TryAddChainLightningBuffToUnit(BattleEntity& unit, Engine::DI::Container& container);
    /// All four, in that order.
    static void ApplyAll(BattleEntity& unit, Engine::DI::Container& container);
};

} // namespace Game::Battle
