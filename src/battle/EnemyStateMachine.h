#pragma once

#include "battle/EntityBaseStateMachine.h"

namespace Game::Battle {

/// The behaviour of an enemy; idle without a target it waits.
class EnemyStateMachine : public EntityBaseStateMachine {
public:
    TargetType EntityAlliesTargetType() const override { return TargetType::EnemyStateMachine; }
    TargetType EntityEnemiesTargetType() const override { return TargetType::UnitStateMachine; }

protected:
    void IdleWithoutTarget() override {}
};

} // namespace Game::Battle
