#pragma once

#include "battle/EntityBaseStateMachine.h"

namespace Game::Battle {

/// The behaviour of a player's unit; idle without a target it walks back to its cell unless dragged.
class UnitStateMachine : public EntityBaseStateMachine {
public:
    TargetType EntityAlliesTargetType() const override { return TargetType::UnitStateMachine; }
    TargetType EntityEnemiesTargetType() const override { return TargetType::EnemyStateMachine; }

protected:
    void IdleWithoutTarget() override;
};

} // namespace Game::Battle
