#pragma once

#include "balance/EntityType.h"
#include "battle/TargetType.h"
#include "engine/core/Component.h"

namespace Game::Buffs {
class EntityBuffViewController;
}

namespace Game::Battle {

class EntityShape;
class EntityAttack;
class EntityDefence;
class EntityHitPoints;
class EntityAbility;
class EntityMovement;
class EntityStatsModifier;
class EntityBaseStateMachine;
class EntityAnimatorViewController;

/// Every fighter, unit or enemy: kind, level and the components of its scene object. The kind of its
/// state machine makes it a unit or an enemy. A reference is nullptr when the template lacks the part.
class BattleEntity : public Engine::Component {
public:
    BattleEntity() = default;
    BattleEntity(Balance::EntityType type, int level) : type(type), level(level) {}

    /// Stores kind and level and collects the sibling components.
    void Init(Balance::EntityType entityType, int entityLevel);

    Balance::EntityType Type() const { return type; }
    int Level() const { return level; }

    EntityShape* Shape() const { return shape; }
    EntityAttack* Attack() const { return attack; }
    EntityDefence* Defence() const { return defence; }
    EntityHitPoints* HitPoints() const { return hitPoints; }
    /// Looked up again when none was collected: the holder may be added after Init.
    Buffs::EntityBuffViewController* Buff() const;
    EntityAbility* Ability() const { return ability; }
    EntityMovement* Movement() const { return movement; }
    EntityStatsModifier* StatsModifier() const { return statsModifier; }
    EntityBaseStateMachine* StateMachine() const { return stateMachine; }
    EntityAnimatorViewController* AnimatorViewController() const { return animatorViewController; }

    /// The side its state machine marks; None without one.
    TargetType Side() const { return cachedSide; }
    bool IsOfSide(TargetType side) const { return side != TargetType::None && Side() == side; }

protected:
    void Awake() override { CollectComponents(); }

private:
    void CollectComponents();

    Balance::EntityType type = Balance::EntityType::Unknown;
    int level = 1;
    EntityShape* shape = nullptr;
    EntityAttack* attack = nullptr;
    EntityDefence* defence = nullptr;
    EntityHitPoints* hitPoints = nullptr;
    mutable Buffs::EntityBuffViewController* buff = nullptr;
    EntityAbility* ability = nullptr;
    EntityMovement* movement = nullptr;
    EntityStatsModifier* statsModifier = nullptr;
    EntityBaseStateMachine* stateMachine = nullptr;
    EntityAnimatorViewController* animatorViewController = nullptr;
    /// Read once with the state machine: target searches ask it for every candidate.
    TargetType cachedSide = TargetType::None;
};

} // namespace Game::Battle
