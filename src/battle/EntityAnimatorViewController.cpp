/*
 * Passes battle events on to the Animator as parameters and sets the playback speed of the attack
 * clip. Awake looks that clip up once and caches it; UpdateAttackSpeed later reads its length, so
 * the speed parameter is left untouched until a clip has been found. The other setters need just
 * the Animator and do nothing when it is null.
 */
#include "battle/EntityAnimatorViewController.h"

#include "battle/AttackAnimationHandler.h"
#include "engine/core/animation/AnimatorController.h"
#include "logging/Log.h"

#include <limits>

namespace Game::Battle {

using Logging::Log;
using Logging::LogTag;

void EntityAnimatorViewController::Awake() {
    Engine::Animator* body = animator.Get();
    if (body == nullptr || !body->runtimeAnimatorController()) {
        Log::TraceError(LogTag::Battle, this,
                        "Animator or RuntimeAnimatorController is not set for '" + gameObject().name() +
                            "'.");
        return;
    }
    attackClip = GetClipForAttack();
    if (!attackClip) {
        Log::TraceError(LogTag::Battle, this, "Attack clip not found for '" + gameObject().name() + "'.");
    }
}

std::shared_ptr<Engine::AnimationClip> EntityAnimatorViewController::GetClipForAttack() const {
    const Engine::Animator* body = animator.Get();
    if (body == nullptr || !body->runtimeAnimatorController()) {
        return nullptr;
    }
    for (const auto& clip : body->runtimeAnimatorController()->animationClips()) {
        if (clip && clip->HasEvent(AttackAnimationHandler::EventName)) {
            return clip;
        }
    }
    return nullptr;
}

void EntityAnimatorViewController::Attack() {
    if (Engine::Animator* body = animator.Get()) {
        body->SetTrigger("Attack");
    }
}

bool EntityAnimatorViewController::TryDead(float duration) {
    Engine::Animator* body = animator.Get();
    if (body == nullptr) {
        return false;
    }
    body->SetFloat("DeadDuration", duration);
    body->SetBool("Dead", true);
    return true;
}

void EntityAnimatorViewController::SetVelocity(float velocity) {
    if (Engine::Animator* body = animator.Get()) {
        body->SetFloat("Velocity", velocity);
    }
}

// attackRate is an interval in seconds, so a smaller value means faster playback. A 1.2 s clip
// with a 0.4 s interval gives 1.2 / 0.4 = 3, while a 0.5 s clip with a 1 s interval stays at 1 and
// is not slowed down.
float EntityAnimatorViewController::CalculateAttackSpeedMultiplier(float clipLength, float attackRate) {
    // Zero and negative intervals become MinAttackRate, which keeps the division finite: a 0.5 s
    // clip then gets 0.5 / 0.001 = 500.
    if (attackRate < std::numeric_limits<float>::denorm_min()) {
        attackRate = MinAttackRate;
    }
    return attackRate < clipLength ? clipLength / attackRate : 1.0f;
}

void EntityAnimatorViewController::UpdateAttackSpeed(float attackRate) {
    Engine::Animator* body = animator.Get();
    if (body == nullptr || !attackClip || attackClip->length <= 0.0f) {
        return;
    }
    body->SetFloat("AttackSpeedMultiplier", CalculateAttackSpeedMultiplier(attackClip->length, attackRate));
}

} // namespace Game::Battle
