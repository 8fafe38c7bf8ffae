#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/animation/AnimationClip.h"
#include "engine/core/animation/Animator.h"

#include <memory>

namespace Game::Battle {

/// Feeds the entity's animation state machine: the attack trigger, death, velocity and the attack speed
/// that makes the attack clip fit into the attack interval. Does nothing without an animation state
/// machine.
class EntityAnimatorViewController : public Engine::Component {
public:
    static constexpr float MinAttackRate = 0.001f;

    void Attack();
    /// False when there is no animation state machine to play the death.
    bool TryDead(float duration);
    void SetVelocity(float velocity);
    void UpdateAttackSpeed(float attackRate);
    /// Clip length ÷ interval when the interval is shorter than the clip, else 1.
    static float CalculateAttackSpeedMultiplier(float clipLength, float attackRate);
    /// The first clip of the controller carrying the hit-frame event, or nullptr.
    std::shared_ptr<Engine::AnimationClip> GetClipForAttack() const;
    bool AnimatorValidation() const { return !animator; }

    /// Set on the template: the animation state machine of the entity's model.
    Engine::Ref<Engine::Animator> animator;

protected:
    void Awake() override;

private:
    std::shared_ptr<Engine::AnimationClip> attackClip;
};

} // namespace Game::Battle
