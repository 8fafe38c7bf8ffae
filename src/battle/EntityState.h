/*
 * Names the states an entity can be in, with fixed numbers.
 */
#pragma once

namespace Game::Battle {

enum class EntityState : int {
    Idle = 0,
    ChaseTarget = 1,
    AttackTarget = 2,
    LookAtPosition = 3,
    GoingToPosition = 4
};

} // namespace Game::Battle
