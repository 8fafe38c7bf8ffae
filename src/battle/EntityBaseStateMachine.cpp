/*
 * Runs a state machine in which Update handles the current state once per frame and the handlers
 * choose the next one, which is acted on in the following frame. Idle takes queued orders first
 * and looks for an enemy only when the queue is empty and battle has begun. From there control
 * moves between chasing and attacking by distance, and falls back to Idle when the target is lost
 * or dead. Movement, attack and ability are optional parts of the entity, and each use checks for
 * null.
 */
#include "battle/EntityBaseStateMachine.h"

#include "battle/BattleEntity.h"
#include "battle/BattleEntityController.h"
#include "battle/EntityAbility.h"
#include "battle/EntityAttack.h"
#include "battle/EntityHitPoints.h"
#include "battle/EntityMovement.h"
#include "engine/di/Container.h"

namespace Game::Battle {

namespace {
/// Beyond the attack distance, the stretch in which a chaser steers straight at its target.
constexpr float FinalApproachDistance = 1.0f;
} // namespace

void EntityBaseStateMachine::Inject(Engine::DI::Container& container) {
    entities = container.TryResolve<BattleEntityController>();
}

void EntityBaseStateMachine::Awake() {
    entity = GetComponent<BattleEntity>();
    startPosition = transform().position();
}

float EntityBaseStateMachine::DistanceToTarget() const {
    return Engine::Vector3::Distance(transform().position(), TargetPosition());
}

// Without a target this is the entity's own position, so DistanceToTarget returns 0. A zero
// distance therefore does not prove that a target is in reach, and the handlers check the target
// first.
Engine::Vector3 EntityBaseStateMachine::TargetPosition() const {
    const BattleEntity* current = target.Get();
    return current == nullptr ? transform().position() : current->transform().position();
}

float EntityBaseStateMachine::AttackDistance() const {
    const EntityAttack* attack = entity == nullptr ? nullptr : entity->Attack();
    return attack == nullptr ? 0.0f : attack->AttackDistance();
}

void EntityBaseStateMachine::Update() {
    switch (state) {
    case EntityState::ChaseTarget:
        StopLooking();
        UseAbility();
        ChaseTarget();
        break;
    case EntityState::AttackTarget:
        TryLookToTarget();
        UseAbility();
        AttackTarget();
        break;
    // StopLooking is not called first here, unlike in the other states, because this state waits
    // for the turn started by LookTo to finish.
    case EntityState::LookAtPosition:
        LookAtPosition();
        break;
    case EntityState::GoingToPosition:
        StopLooking();
        GoingToPosition();
        break;
    default:
        StopLooking();
        Idle();
        // Idle may just have taken an order or found a target, so both are checked again before
        // the subclass's idle behaviour runs.
        if (state == EntityState::Idle && !target) {
            IdleWithoutTarget();
        }
        break;
    }
}

void EntityBaseStateMachine::Idle() {
    if (!orders.empty()) {
        const EntityOrders order = orders.front();
        orders.pop();
        state = order.State;
        // Overwritten by every order, even one without a position, so a position left over from an
        // earlier order is not reused.
        orderPosition = order.Position;
        return;
    }
    if (entityInBattle) {
        FindTarget();
    }
}

void EntityBaseStateMachine::FindTarget() {
    if (entities == nullptr) {
        return;
    }
    float range = 0.0f;
    // The range argument is needed for the call, but its value is not used afterwards. When
    // nothing is found, target becomes null and the state stays as it is.
    target = entities->FindTarget(transform(), EntityEnemiesTargetType(), false, range);
    if (target) {
        state = EntityState::ChaseTarget;
    }
}

void EntityBaseStateMachine::ChaseTarget() {
    BattleEntity* current = target.Get();
    if (current == nullptr) {
        state = EntityState::Idle;
        return;
    }
    EntityMovement* movement = entity == nullptr ? nullptr : entity->Movement();
    // With an attack distance of 2, a target 5 away is approached normally, one at 2.8 is within 2
    // + 1 and is steered at directly, and one at exactly 2 is in range. AttackTarget uses the same
    // comparison, so the two states agree on the border.
    if (DistanceToTarget() > AttackDistance()) {
        if (movement != nullptr) {
            // Close to the target the crowd's avoidance would refuse every step into it (its centre lies
            // inside its own disc), and two chasers could stop short of each other for good.
            movement->MoveTo(current->transform().position(),
                             DistanceToTarget() <= AttackDistance() + FinalApproachDistance);
        }
        return;
    }
    if (movement != nullptr) {
        movement->StopMoving();
    }
    state = EntityState::AttackTarget;
}

void EntityBaseStateMachine::AttackTarget() {
    BattleEntity* current = target.Get();
    if (current == nullptr) {
        state = EntityState::Idle;
        return;
    }
    if (DistanceToTarget() > AttackDistance()) {
        state = EntityState::ChaseTarget;
        return;
    }
    if (EntityAttack* attack = entity == nullptr ? nullptr : entity->Attack()) {
        attack->TryAttack(current);
    }
    // The target is read again because TryAttack can land the blow at once and may have removed
    // it. Hit points are checked too, since a dying entity stays around while its death animation
    // plays and would otherwise still be attacked.
    const EntityHitPoints* hitPoints = target ? target->HitPoints() : nullptr;
    if (!target || (hitPoints != nullptr && hitPoints->CurrentHitPoints() <= 0.0f)) {
        state = EntityState::Idle;
    }
}

void EntityBaseStateMachine::TryLookToTarget() {
    EntityMovement* movement = entity == nullptr ? nullptr : entity->Movement();
    if (target && movement != nullptr) {
        movement->LookTo(target->transform().position());
    }
}

void EntityBaseStateMachine::LookAtPosition() {
    EntityMovement* movement = entity == nullptr ? nullptr : entity->Movement();
    if (entityInBattle) {
        StopLooking();
        state = EntityState::Idle;
        return;
    }
    // The position works as a one-time start signal: the first frame starts the turn and clears
    // it, and later frames just wait for the rotation to stop. GoingToPosition follows the same
    // pattern with movement.
    if (orderPosition) {
        if (movement != nullptr) {
            movement->LookTo(*orderPosition);
        }
        orderPosition.reset();
        return;
    }
    if (movement == nullptr || movement->IsLookRotationStopped()) {
        state = EntityState::Idle;
    }
}

void EntityBaseStateMachine::GoingToPosition() {
    EntityMovement* movement = entity == nullptr ? nullptr : entity->Movement();
    if (entityInBattle) {
        state = EntityState::Idle;
        return;
    }
    if (orderPosition) {
        if (movement != nullptr) {
            movement->MoveTo(*orderPosition);
        }
        orderPosition.reset();
        return;
    }
    // Reached from the second frame of the order on, so the stop check does not run in the frame
    // that called MoveTo. Without a movement part the order counts as finished.
    if (movement == nullptr || movement->IsMovingStopped()) {
        state = EntityState::Idle;
    }
}

void EntityBaseStateMachine::UseAbility() {
    if (EntityAbility* ability = entity == nullptr ? nullptr : entity->Ability()) {
        ability->TryUseAbility();
    }
}

void EntityBaseStateMachine::StopLooking() {
    if (EntityMovement* movement = entity == nullptr ? nullptr : entity->Movement()) {
        movement->StopLooking();
    }
}

// Only the flag and the movement part change; state, target and queued orders are kept, and
// PutBack clears the flag again.
void EntityBaseStateMachine::GrabToDrag() {
    if (EntityMovement* movement = entity == nullptr ? nullptr : entity->Movement()) {
        movement->GrabToDrag();
    }
    entityDragged = true;
}

void EntityBaseStateMachine::PutBack(bool withBuff) {
    if (EntityMovement* movement = entity == nullptr ? nullptr : entity->Movement()) {
        movement->PutBack(withBuff);
    }
    entityDragged = false;
}

} // namespace Game::Battle
