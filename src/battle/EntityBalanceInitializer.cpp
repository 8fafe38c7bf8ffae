/*
 * Looks up the balance row for a kind and level and hands it to the entity and its parts. The
 * lookup comes before the first write, so a missing row leaves the entity as it was.
 */
#include "battle/EntityBalanceInitializer.h"

#include "balance/BattleEntitiesInfo.h"
#include "battle/BattleEntity.h"
#include "battle/EntityAbility.h"
#include "battle/EntityAttack.h"
#include "battle/EntityDefence.h"
#include "battle/EntityHitPoints.h"
#include "battle/EntityMovement.h"
#include "battle/EntityShape.h"

namespace Game::Battle {

namespace {

// A part the entity does not have is skipped, so a null pointer is not an error and the call still
// reports success.
template <class Part>
void InitPart(Part* part, const Balance::BattleEntityInfo& info) {
    if (part != nullptr) {
        part->Init(info);
    }
}

} // namespace

bool EntityBalanceInitializer::TryInitEntityBalance(const Balance::BalanceContainer& balance,
                                                    Balance::EntityType unitType, int level,
                                                    BattleEntity& entity) {
    const auto* table = balance.Get<Balance::BattleEntitiesInfo>();
    const Balance::BattleEntityInfo* info =
        table == nullptr ? nullptr : table->TryGetBattleEntityInfo(unitType, level);
    if (info == nullptr) {
        return false;
    }
    // The row reference is passed on to each part during this call; parts copy the values they
    // need, as EntityAttack and EntityDefence do.
    entity.Init(unitType, level);
    InitPart(entity.Shape(), *info);
    InitPart(entity.HitPoints(), *info);
    InitPart(entity.Attack(), *info);
    InitPart(entity.Defence(), *info);
    InitPart(entity.Ability(), *info);
    InitPart(entity.Movement(), *info);
    return true;
}

} // namespace Game::Battle
