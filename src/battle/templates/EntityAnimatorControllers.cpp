/*
 * Builds the state graph that drives a fighter's picture, varying only the attack clip's length
 * and hit time. Movement switches between idle and walk through "Velocity", while attack and death
 * can interrupt from any state.
 */
#include "battle/templates/EntityAnimatorControllers.h"

#include "battle/AttackAnimationHandler.h"
#include "engine/core/animation/AnimationClip.h"

namespace Game::Battle {

using Engine::AnimatorConditionMode;
using Engine::AnimatorControllerParameterType;

namespace {

std::shared_ptr<Engine::AnimationClip> Clip(std::string name, float length, bool loop,
                                            Engine::ClipMotion motion) {
    auto clip = std::make_shared<Engine::AnimationClip>();
    clip->name = std::move(name);
    clip->length = length;
    clip->loop = loop;
    clip->motion = motion;
    return clip;
}

} // namespace

std::shared_ptr<Engine::AnimatorController> EntityAnimatorControllers::Create(float attackClipLength,
                                                                              float hitFrameTime) {
    auto controller = std::make_shared<Engine::AnimatorController>("BattleEntity");
    controller->AddParameter("Attack", AnimatorControllerParameterType::Trigger);
    controller->AddParameter("Dead", AnimatorControllerParameterType::Bool);
    controller->AddParameter("DeadDuration", AnimatorControllerParameterType::Float).defaultFloat = 1.0f;
    controller->AddParameter("Velocity", AnimatorControllerParameterType::Float);
    controller->AddParameter("AttackSpeedMultiplier", AnimatorControllerParameterType::Float).defaultFloat =
        1.0f;

    auto attack = Clip("Attack", attackClipLength, false, Engine::ClipMotion::AttackLunge);
    // The event calls the handler by name, so AttackAnimationHandler must sit beside the animator,
    // as BuildEntity arranges.
    attack->events.push_back({hitFrameTime, AttackAnimationHandler::EventName});

    Engine::AnimatorState& idle =
        controller->AddState("Idle", Clip("Idle", 1.0f, true, Engine::ClipMotion::IdleBob));
    Engine::AnimatorState& walk =
        controller->AddState("Walk", Clip("Walk", 0.6f, true, Engine::ClipMotion::Walk));
    Engine::AnimatorState& attackState = controller->AddState("Attack", attack);
    controller->AddState("Dead", Clip("Dead", 1.0f, false, Engine::ClipMotion::DeathFall));
    // Speeding up the state also brings the hit event forward: a Spider's blow at 0.3 seconds
    // lands after 0.15 at multiplier 2.
    attackState.speedParameter = "AttackSpeedMultiplier";

    controller->AddAnyStateTransition("Dead").When(AnimatorConditionMode::If, "Dead");
    auto& toAttack = controller->AddAnyStateTransition("Attack");
    // Without the second condition an attack trigger could pull a dead fighter out of "Dead".
    toAttack.When(AnimatorConditionMode::If, "Attack").When(AnimatorConditionMode::IfNot, "Dead");
    // Lets a new attack restart the clip while the previous one is still playing.
    toAttack.canTransitionToSelf = true;
    // Both comparisons are strict, so at exactly 0.1 the current state is kept.
    idle.AddTransition("Walk").When(AnimatorConditionMode::Greater, "Velocity", 0.1f);
    walk.AddTransition("Idle").When(AnimatorConditionMode::Less, "Velocity", 0.1f);
    // Leaves on time alone; a fighter that is moving then passes through "Idle" to "Walk".
    attackState.AddTransition("Idle").AfterExitTime(1.0f);
    return controller;
}

} // namespace Game::Battle
