/*
 * Reads the unit's buffs through the buff controllers and hands their parameters to one component
 * per effect. Each TryAdd method returns whether the unit had that buff. Buffs must be on the unit
 * beforehand, since those added later aren't noticed until the method runs again.
 */
#include "battle/effects/UnitBuffEffects.h"

#include "battle/BattleEntity.h"
#include "battle/effects/EntityBerserkViewController.h"
#include "battle/effects/EntityChainLightningViewController.h"
#include "battle/effects/EntityGiantViewController.h"
#include "battle/effects/EntityShieldViewController.h"
#include "buffs/controller/GiantBuffController.h"

namespace Game::Battle {

namespace {

template <class Effect>
Effect& TakeOrAdd(BattleEntity& unit) {
    // Reusing a present component keeps it to one per effect, so a repeated call refreshes its
    // parameters instead of stacking a second effect.
    Effect* effect = unit.GetComponent<Effect>();
    return effect != nullptr ? *effect : unit.gameObject().AddComponent<Effect>();
}

} // namespace

bool UnitBuffEffects::TryAddShieldToUnit(BattleEntity& unit) {
    const auto params = Buffs::ShieldBuffController::TryGetShieldBuffParams(unit.Buff());
    if (!params) {
        return false;
    }
    // Parameters go in right after adding, because the shield's Start creates its visual only when
    // it has them.
    TakeOrAdd<EntityShieldViewController>(unit).SetParams(*params);
    return true;
}

bool UnitBuffEffects::TryAddGiantBuffToUnit(BattleEntity& unit) {
    if (!Buffs::GiantBuffController::EntityHasBuff(unit.Buff())) {
        return false;
    }
    TakeOrAdd<EntityGiantViewController>(unit).SetParams(
        Buffs::GiantBuffController::TryGetUnitSizeMultiplier(unit.Buff()));
    return true;
}

bool UnitBuffEffects::TryAddBerserkBuffToUnit(BattleEntity& unit) {
    const auto params = Buffs::BerserkBuffController::TryGetBerserkBuffParams(unit.Buff());
    if (!params) {
        return false;
    }
    TakeOrAdd<EntityBerserkViewController>(unit).SetParams(*params);
    return true;
}

bool UnitBuffEffects::TryAddChainLightningBuffToUnit(BattleEntity& unit, Engine::DI::Container& container) {
    const auto params = Buffs::ChainLightningBuffController::TryGetChainLightningBuffParams(unit.Buff());
    if (!params) {
        return false;
    }
    // The component keeps the container to create its arcs later.
    TakeOrAdd<EntityChainLightningViewController>(unit).SetParams(*params, container);
    return true;
}

void UnitBuffEffects::ApplyAll(BattleEntity& unit, Engine::DI::Container& container) {
    TryAddShieldToUnit(unit);
    TryAddGiantBuffToUnit(unit);
    TryAddBerserkBuffToUnit(unit);
    TryAddChainLightningBuffToUnit(unit, container);
}

} // namespace Game::Battle
