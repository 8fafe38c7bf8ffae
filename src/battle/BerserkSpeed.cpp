/*
 * A null entity is accepted and treated like one without the berserk component, giving the neutral
 * factor 1.
 */
#include "battle/BerserkSpeed.h"

#include "battle/BattleEntity.h"
#include "battle/effects/EntityBerserkViewController.h"

namespace Game::Battle {

float BerserkSpeed(const BattleEntity* entity) {
    const auto* berserk = entity == nullptr ? nullptr : entity->GetComponent<EntityBerserkViewController>();
    return berserk == nullptr ? 1.0f : berserk->BuffMultiplier();
}

} // namespace Game::Battle
