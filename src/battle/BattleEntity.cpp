/*
 * Gathers the sibling components of a battle entity once, so that other code reaches them without
 * repeated lookups. Init stores type and level and then collects.
 */
#include "battle/BattleEntity.h"

#include "battle/EntityAbility.h"
#include "battle/EntityAnimatorViewController.h"
#include "battle/EntityAttack.h"
#include "battle/EntityBaseStateMachine.h"
#include "battle/EntityDefence.h"
#include "battle/EntityHitPoints.h"
#include "battle/EntityMovement.h"
#include "battle/EntityShape.h"
#include "battle/EntityStatsModifier.h"
#include "buffs/EntityBuffViewController.h"

namespace Game::Battle {

void BattleEntity::Init(Balance::EntityType entityType, int entityLevel) {
    type = entityType;
    level = entityLevel;
    CollectComponents();
}

// Components have to be on the object before this runs; a missing one leaves its pointer null.
void BattleEntity::CollectComponents() {
    shape = GetComponent<EntityShape>();
    attack = GetComponent<EntityAttack>();
    defence = GetComponent<EntityDefence>();
    hitPoints = GetComponent<EntityHitPoints>();
    buff = GetComponent<Buffs::EntityBuffViewController>();
    ability = GetComponent<EntityAbility>();
    movement = GetComponent<EntityMovement>();
    statsModifier = GetComponent<EntityStatsModifier>();
    stateMachine = GetComponent<EntityBaseStateMachine>();
    animatorViewController = GetComponent<EntityAnimatorViewController>();
    // The side is a copy taken now, and does not follow the state machine until components are
    // collected again.
    cachedSide = stateMachine == nullptr ? TargetType::None : stateMachine->EntityAlliesTargetType();
}

// Unlike the other components, this one is looked up again while it is null, so one added after
// Init is still found.
Buffs::EntityBuffViewController* BattleEntity::Buff() const {
    if (buff == nullptr) {
        buff = GetComponent<Buffs::EntityBuffViewController>();
    }
    return buff;
}

} // namespace Game::Battle
