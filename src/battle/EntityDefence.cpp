/*
 * Holds the resistances copied from the balance row and computes the physical one on each read, so
 * upgrades and buffs count at once.
 */
#include "battle/EntityDefence.h"

#include "battle/BattleEntity.h"
#include "battle/EntityStatsModifier.h"
#include "buffs/controller/ArmorBuffController.h"

namespace Game::Battle {

void EntityDefence::Awake() {
    entity = GetComponent<BattleEntity>();
}

void EntityDefence::Init(const Balance::BattleEntityInfo& info) {
    physicalResist = info.PhysicalResist();
    magicResist = info.MagicResist();
}

float EntityDefence::PhysicalResist() const {
    const EntityStatsModifier* modifier = entity == nullptr ? nullptr : entity->StatsModifier();
    const float growth = EntityStatsModifier::GrowthFactor(modifier, &EntityStatsModifier::ArmorModifier);
    // The buff is added after the growth, so upgrades do not scale it: 0.2 * 1.5 + 0.1 = 0.4.
    return physicalResist * growth +
           Buffs::ArmorBuffController::TryGetValue(entity == nullptr ? nullptr : entity->Buff());
}

} // namespace Game::Battle
