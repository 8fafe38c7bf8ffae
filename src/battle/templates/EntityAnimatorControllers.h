#pragma once

#include "engine/core/animation/AnimatorController.h"

#include <memory>

namespace Game::Battle {

/// The animation state machine every battle entity shares the shape of: idle, walk, attack (with the
/// hit-frame event, played at "AttackSpeedMultiplier") and death.
class EntityAnimatorControllers {
public:
    static std::shared_ptr<Engine::AnimatorController> Create(float attackClipLength, float hitFrameTime);
};

} // namespace Game::Battle
