/*
 * Draws one lightning arc, deals its damage on arrival and hands the chain on to a fresh copy of
 * the effect. Attack stores the strike and arms FixedUpdate, which runs two phases of equal
 * length: the line grows from the attacker's position to the target's, then its attacker end is
 * drawn in to the target and the object is destroyed. OnArcReachedTarget runs once between the
 * phases and starts the ricochet, so one component handles one hit and the chain's state travels
 * through Attack's arguments.
 */
#include "battle/ChainLightningAttackAnim.h"

#include "battle/BattleEntity.h"
#include "battle/DamageController.h"
#include "battle/EntityBaseStateMachine.h"
#include "engine/core/Time.h"
#include "engine/core/math/Mathf.h"
#include "engine/core/math/Quaternion.h"
#include "engine/di/Container.h"
#include "services/audio/ISoundPlayer.h"

namespace Game::Battle {

void ChainLightningAttackAnim::Inject(Engine::DI::Container& scope) {
    container = &scope;
    // These services are optional: each use checks for null, so the arc still animates without
    // them.
    damage = scope.TryResolve<DamageController>();
    entities = scope.TryResolve<BattleEntityController>();
    sounds = scope.TryResolve<Services::ISoundPlayer>();
}

void ChainLightningAttackAnim::Attack(BattleEntity* attacker, float damageAmount, BattleEntity* target,
                                      Engine::Vector3 attackerPosition, int ricochetsCount,
                                      const EntityRefs* excludedTargets) {
    time = 0.0f;
    lightningDamage = damageAmount;
    attackerBattleEntity = attacker;
    targetBattleEntity = target;
    const EntityBaseStateMachine* machine = attacker == nullptr ? nullptr : attacker->StateMachine();
    attackerEnemies = machine == nullptr ? TargetType::None : machine->EntityEnemiesTargetType();
    // Positions are frozen here, so the line does not follow entities that move or vanish during
    // the strike.
    cachedAttackerPosition = attackerPosition;
    cachedTargetPosition = target == nullptr ? attackerPosition : target->transform().position();
    ricochetsLeft = ricochetsCount;
    cachedExcludedTargets.clear();
    // The list grows along the chain: after A and then B are struck, B's arc holds {B, A}. The
    // passed list must not be this component's own, which was just cleared.
    cachedExcludedTargets.emplace_back(target);
    if (excludedTargets != nullptr) {
        cachedExcludedTargets.insert(cachedExcludedTargets.end(), excludedTargets->begin(),
                                     excludedTargets->end());
    }
    if (Engine::LineRenderer* line = lineRenderer.Get()) {
        line->SetPositionCount(2);
        line->gameObject().SetActive(true);
        line->SetEnabled(true);
    }
    isArcExpanding = true;
    started = true;
}

void ChainLightningAttackAnim::SetLine(Engine::Vector3 from, Engine::Vector3 to) {
    if (Engine::LineRenderer* line = lineRenderer.Get()) {
        line->SetPosition(0, from);
        line->SetPosition(1, to);
    }
}

void ChainLightningAttackAnim::FixedUpdate() {
    if (!started) {
        return;
    }
    time += Engine::Time::fixedDeltaTime();
    // A duration of zero or less finishes a phase in one step and avoids the division. With 0.2
    // and a time of 0.05, p is 0.25.
    const float p =
        arcStrikeDuration > 0.0f ? Engine::Mathf::Clamp(time / arcStrikeDuration, 0.0f, 1.0f) : 1.0f;
    if (isArcExpanding) {
        SetLine(cachedAttackerPosition,
                cachedAttackerPosition + (cachedTargetPosition - cachedAttackerPosition) * p);
        if (p >= 1.0f) {
            OnArcReachedTarget();
        }
        return;
    }
    SetLine(cachedTargetPosition,
            cachedTargetPosition + (cachedAttackerPosition - cachedTargetPosition) * (1.0f - p));
    if (p >= 1.0f) {
        if (Engine::LineRenderer* line = lineRenderer.Get()) {
            line->SetEnabled(false);
        }
        started = false;
        Engine::Destroy(&gameObject());
    }
}

void ChainLightningAttackAnim::OnArcReachedTarget() {
    isArcExpanding = false;
    // Restarting the clock gives the shrinking phase its full duration.
    time = 0.0f;
    if (damage != nullptr) {
        damage->DealFixedDamage(attackerBattleEntity.Get(), targetBattleEntity.Get(), lightningDamage);
    }
    if (arcHitSound && sounds != nullptr) {
        sounds->PlaySound(arcHitSound);
    }
    // Fetched after the damage, so an entity removed by the hit is seen as null.
    BattleEntity* target = targetBattleEntity.Get();
    if (!afterHitEffectPrefab.empty() && target != nullptr && container != nullptr) {
        Engine::GameObject* effect =
            container->Instantiate(afterHitEffectPrefab, target->transform().position(),
                                   Engine::Quaternion::Identity(), &target->transform());
        Engine::Destroy(effect, afterHitLifetime);
    }
    TryDealRicochet();
}

void ChainLightningAttackAnim::TryDealRicochet() {
    BattleEntity* target = targetBattleEntity.Get();
    if (ricochetsLeft <= 0 || target == nullptr || entities == nullptr) {
        return;
    }
    // The copy receives the lowered count: starting with 2, the arcs carry 2, 1 and 0, so at most
    // three targets are struck.
    --ricochetsLeft;
    BattleEntity* next = entities->FindRicochetTarget(*target, attackerEnemies, 0.0f, &cachedExcludedTargets);
    if (next == nullptr || container == nullptr) {
        return;
    }
    Engine::GameObject* copy =
        container->Instantiate(TemplateName, transform().position(), Engine::Quaternion::Identity());
    if (auto* arc = copy == nullptr ? nullptr : copy->GetComponent<ChainLightningAttackAnim>()) {
        // The next arc starts where this one ended, whatever the position of the copied object.
        arc->Attack(attackerBattleEntity.Get(), lightningDamage, next, cachedTargetPosition, ricochetsLeft,
                    &cachedExcludedTargets);
        // Attack derives the side from the attacker and gets None once that is gone; copying the
        // stored side lets the chain keep finding targets.
        arc->attackerEnemies = attackerEnemies;
    }
}

} // namespace Game::Battle
