/*
 * Flies a projectile along an arc, lands its hit and passes any remaining bounces to a copy of
 * itself. Attack records the launch data and starts the flight; FixedUpdate then moves the object
 * until its clock passes 1 and calls Strike once. Strike tries the ricochet, deals the damage and
 * schedules the object's destruction. The services come from Inject, and the step that needs a
 * missing one is skipped.
 */
#include "battle/ProjectileAttackAnim.h"

#include "battle/BattleEntity.h"
#include "battle/DamageController.h"
#include "battle/EntityAttack.h"
#include "battle/EntityBaseStateMachine.h"
#include "engine/core/Time.h"
#include "engine/core/math/Quaternion.h"
#include "engine/di/Container.h"
#include "services/audio/ISoundPlayer.h"

namespace Game::Battle {

namespace {

// Near-zero vectors become exactly zero, so an arc without an out direction is a straight line.
Engine::Vector3 UnitOrZero(Engine::Vector3 direction) {
    return direction.Magnitude() <= 1e-5f ? Engine::Vector3::Zero() : direction.Normalized();
}

} // namespace

void ProjectileAttackAnim::Inject(Engine::DI::Container& scope) {
    container = &scope;
    damage = scope.TryResolve<DamageController>();
    entities = scope.TryResolve<BattleEntityController>();
    sounds = scope.TryResolve<Services::ISoundPlayer>();
}

Engine::Vector3 ProjectileAttackAnim::Parabola(Engine::Vector3 start, Engine::Vector3 end, float height,
                                               float t, Engine::Vector3 outDirection) {
    const Engine::Vector3 u = UnitOrZero(outDirection);
    const float s = 2.0f * t - 1.0f;
    // Zero at both ends and full height in the middle: with height 2, t = 0.25 gives s = -0.5 and
    // h = 1.5.
    const float h = (1.0f - s * s) * height;
    return start + (end - start) * t + u * h;
}

Engine::Vector3 ProjectileAttackAnim::CalculateTangent(Engine::Vector3 start, Engine::Vector3 end,
                                                       float height, float t, Engine::Vector3 outDirection) {
    const Engine::Vector3 u = UnitOrZero(outDirection);
    const float k = (2.0f * t - 1.0f) * -2.0f * height;
    return UnitOrZero(end - start + u * k);
}

void ProjectileAttackAnim::Attack(BattleEntity* attacker, BattleEntity* target,
                                  Engine::Vector3 attackerPosition, int ricochetsCount,
                                  const EntityRefs* excludedTargets) {
    time = 0.0f;
    attackerBattleEntity = attacker;
    targetBattleEntity = target;
    // Enemy types and range are copied at launch, so a later ricochet search does not need the
    // attacker to exist.
    const EntityBaseStateMachine* machine = attacker == nullptr ? nullptr : attacker->StateMachine();
    attackerEnemies = machine == nullptr ? TargetType::None : machine->EntityEnemiesTargetType();
    attackerDistance =
        attacker != nullptr && attacker->Attack() != nullptr ? attacker->Attack()->AttackDistance() : 0.0f;
    cachedAttackerPosition = attackerPosition;
    cachedTargetPosition = target == nullptr ? attackerPosition : target->transform().position();
    ricochetsLeft = ricochetsCount;
    // Clears this projectile's own list before reading `excludedTargets`, so the caller must not
    // pass that same list. The current target joins the earlier ones, which keeps a chain from
    // returning to them.
    cachedExcludedTargets.clear();
    cachedExcludedTargets.emplace_back(target);
    if (excludedTargets != nullptr) {
        cachedExcludedTargets.insert(cachedExcludedTargets.end(), excludedTargets->begin(),
                                     excludedTargets->end());
    }
    damageApplied = false;
    started = true;
}

void ProjectileAttackAnim::FixedUpdate() {
    if (!started) {
        return;
    }
    // The clock is also the arc parameter, so the flight takes the same time over any distance.
    if (time > 1.0f) {
        if (!damageApplied) {
            Strike();
        }
        return;
    }
    // Once the target is gone, its last known position stays the end point.
    if (BattleEntity* target = targetBattleEntity.Get()) {
        cachedTargetPosition = target->transform().position();
    }
    Engine::Transform& moving = projectile ? *projectile : transform();
    moving.SetPosition(Parabola(cachedAttackerPosition, cachedTargetPosition, projectileFlightHeight, time,
                                Engine::Vector3::Up()));
    const Engine::Vector3 direction = CalculateTangent(cachedAttackerPosition, cachedTargetPosition,
                                                       projectileFlightHeight, time, Engine::Vector3::Up());
    // A zero direction gives no rotation to look along, so the previous one is kept.
    if (direction.SqrMagnitude() >= 1e-10f) {
        moving.SetRotation(Engine::Quaternion::LookRotation(direction, Engine::Vector3::Up()));
    }
    time += Engine::Time::fixedDeltaTime();
}

void ProjectileAttackAnim::Strike() {
    // Runs before the damage because the search starts from the target; if the hit removed it,
    // there would be no bounce.
    TryDealRicochet();
    // With the target gone there is no damage, but the sound and effect still play.
    if (targetBattleEntity && damage != nullptr) {
        damage->DealAttackDamage(attackerBattleEntity.Get(), targetBattleEntity.Get());
    }
    damageApplied = true;
    if (projectileHitSound && sounds != nullptr) {
        sounds->PlaySound(projectileHitSound);
    }
    if (Engine::GameObject* effect = afterHitEffect.Get()) {
        effect->SetActive(true);
        // The object outlives the strike to show the effect, and `damageApplied` stops FixedUpdate
        // from striking again meanwhile.
        Engine::Destroy(&gameObject(), afterHitLifetime);
    } else {
        Engine::Destroy(&gameObject());
    }
}

void ProjectileAttackAnim::TryDealRicochet() {
    BattleEntity* target = targetBattleEntity.Get();
    if (ricochetsLeft <= 0 || target == nullptr || entities == nullptr) {
        return;
    }
    // The copy receives the reduced count, so 2 allows two bounces, three strikes in all.
    --ricochetsLeft;
    BattleEntity* next =
        entities->FindRicochetTarget(*target, attackerEnemies, attackerDistance, &cachedExcludedTargets);
    if (next == nullptr || container == nullptr || selfTemplate.empty()) {
        return;
    }
    Engine::GameObject* copy =
        container->Instantiate(selfTemplate, transform().position(), Engine::Quaternion::Identity());
    if (auto* ricochet = copy == nullptr ? nullptr : copy->GetComponent<ProjectileAttackAnim>()) {
        // Attack reads enemy types and range from the attacker and would store None and 0 if it is
        // gone, so both are overwritten afterwards.
        ricochet->Attack(attackerBattleEntity.Get(), next, cachedAttackerPosition, ricochetsLeft,
                         &cachedExcludedTargets);
        // The chain goes on for an attacker that died meanwhile.
        ricochet->attackerEnemies = attackerEnemies;
        ricochet->attackerDistance = attackerDistance;
    }
}

} // namespace Game::Battle
