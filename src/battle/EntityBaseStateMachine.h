#pragma once

#include "battle/EntityState.h"
#include "battle/TargetType.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector3.h"

#include <optional>
#include <queue>

namespace Game::Battle {
class BattleEntityController;

class BattleEntity;

/// What an entity does, decided once per frame: idle and look for the nearest opponent, chase it into
/// attack range, attack it while it stays in range and alive, and (outside battle) carry out queued
/// orders. The subclass says which side is which and what an idle entity without a target does.
class EntityBaseStateMachine : public Engine::Component {
public:
    struct EntityOrders {
        EntityState State = EntityState::Idle;
        std::optional<Engine::Vector3> Position;
    };

    void Inject(Engine::DI::Container& container) override;

    virtual TargetType EntityAlliesTargetType() const = 0;
    virtual TargetType EntityEnemiesTargetType() const = 0;

    BattleEntity* TargetEntity() const { return target.Get(); }
    float DistanceToTarget() const;
    Engine::Vector3 TargetPosition() const;
    BattleEntity* Entity() const { return entity; }
    std::queue<EntityOrders>& Orders() { return orders; }
    Engine::Vector3 StartPosition() const { return startPosition; }
    bool EntityInBattle() const { return entityInBattle; }
    bool EntityDragged() const { return entityDragged; }
    EntityState State() const { return state; }

    void PrepareForBattle() { entityInBattle = true; }
    void GrabToDrag();
    void PutBack(bool withBuff);
    void SetStartPosition(Engine::Vector3 position) { startPosition = position; }
    void ChangeTarget(BattleEntity* newTarget) { target = newTarget; }

    void FindTarget();
    void Idle();
    void ChaseTarget();
    void AttackTarget();
    void TryLookToTarget();
    void LookAtPosition();
    void GoingToPosition();
    void UseAbility();
    void StopLooking();

protected:
    void Awake() override;
    void Update() override;
    virtual void IdleWithoutTarget() = 0;

    BattleEntityController* entities = nullptr;

private:
    float AttackDistance() const;

    EntityState state = EntityState::Idle;
    Engine::Ref<BattleEntity> target;
    std::optional<Engine::Vector3> orderPosition;
    std::queue<EntityOrders> orders;
    Engine::Vector3 startPosition;
    BattleEntity* entity = nullptr;
    bool entityInBattle = false;
    bool entityDragged = false;
};

} // namespace Game::Battle
