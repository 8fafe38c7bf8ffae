/*
 * Sends an idle unit back to its start position, unless it is being dragged or has no entity or
 * movement to send.
 */
#include "battle/UnitStateMachine.h"

#include "battle/BattleEntity.h"
#include "battle/EntityMovement.h"

namespace Game::Battle {

void UnitStateMachine::IdleWithoutTarget() {
    if (EntityDragged()) {
        return;
    }
    EntityMovement* movement = Entity() == nullptr ? nullptr : Entity()->Movement();
    if (movement != nullptr) {
        movement->MoveTo(StartPosition());
    }
}

} // namespace Game::Battle
