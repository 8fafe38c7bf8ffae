#pragma once

#include "balance/BalanceContainer.h"
#include "balance/EntityType.h"

namespace Game::Battle {
class BattleEntity;

/// Fills a freshly made entity with its balance row: kind and level, then shape, hit points, attack,
/// defence, ability and movement, in that order. The battle controller offers the same step.
class EntityBalanceInitializer {
public:
    /// False, changing nothing, when there is no entity table or no row for that kind and level.
    static bool TryInitEntityBalance(const Balance::BalanceContainer& balance, Balance::EntityType unitType,
                                     int level, BattleEntity& entity);
};

} // namespace Game::Battle
