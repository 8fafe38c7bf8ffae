/*
 * Runs an attack in two steps: TryAttack checks the cooldown, stores the target and triggers the
 * animation, and OnAttackOccurred lands the blow later, when the animation handler raises its
 * event. Init copies the base numbers from the balance row, and the stat getters apply upgrades
 * and buffs on each call, so a changed buff counts from the next read. The services come from
 * Inject and may be null, in which case the step that needs them is skipped.
 */
#include "battle/EntityAttack.h"

#include "battle/AttackAnimationHandler.h"
#include "battle/BattleEntity.h"
#include "battle/BerserkSpeed.h"
#include "battle/DamageController.h"
#include "battle/EntityAnimatorViewController.h"
#include "battle/EntityStatsModifier.h"
#include "battle/ProjectileAttackAnim.h"
#include "battle/effects/EntityChainLightningViewController.h"
#include "buffs/controller/AttackBuffController.h"
#include "buffs/controller/AttackSpeedBuffController.h"
#include "buffs/controller/RicochetOrSplashBuffController.h"
#include "buffs/controller/SplashBuffController.h"
#include "engine/core/Time.h"
#include "engine/di/Container.h"
#include "services/audio/ISoundPlayer.h"

namespace Game::Battle {

using Balance::BattleAttackType;
using Balance::EntityType;

void EntityAttack::Inject(Engine::DI::Container& scope) {
    container = &scope;
    damage = scope.TryResolve<DamageController>();
    sounds = scope.TryResolve<Services::ISoundPlayer>();
}

void EntityAttack::Awake() {
    entity = GetComponent<BattleEntity>();
    animation = GetComponent<EntityAnimatorViewController>();
    handler = gameObject().GetComponentInChildren<AttackAnimationHandler>(true);
    // The handler is optional: without one TryAttack lands the blow itself. The listener added
    // here is removed again in OnDestroy.
    if (handler) {
        handler->OnAttackOccurred().AddListener(this, &EntityAttack::OnAttackOccurred);
    }
}

void EntityAttack::OnDestroy() {
    if (handler) {
        handler->OnAttackOccurred().RemoveListener(this, &EntityAttack::OnAttackOccurred);
    }
}

void EntityAttack::Init(const Balance::BattleEntityInfo& info) {
    attackType = info.AttackType();
    damageType = info.DamageType();
    attackDistance = info.AttackRange();
    attackRate = info.AttackRate();
    attackPower = info.Attack();
    splashRadius = info.SplashRadius();
    power = info.Power();
}

// Dividing by the two speed factors shortens the interval. With a row value of 1.2 s, berserk 2, a
// buff of 1.5 and a shrink factor of 1, the result is 1.2 / 2 / 1.5 = 0.4 s.
float EntityAttack::AttackRate() const {
    const auto* holder = entity == nullptr ? nullptr : entity->Buff();
    const EntityStatsModifier* modifier = entity == nullptr ? nullptr : entity->StatsModifier();
    return attackRate / BerserkSpeed(entity) / Buffs::AttackSpeedBuffController::TryGetValue(holder) *
           EntityStatsModifier::ShrinkFactor(modifier, &EntityStatsModifier::AttackRateModifier);
}

// The reductions are fractions taken off, while growth and the attack buff are multipliers. Power
// 100 with growth 1.2, a ricochet reduction of 0.25, no splash reduction and a buff of 1 gives 100
// * 1.2 * 0.75 = 90. The attack type decides whether the ricochet or the splash reduction applies.
float EntityAttack::AttackDamage() const {
    const auto* holder = entity == nullptr ? nullptr : entity->Buff();
    const EntityStatsModifier* modifier = entity == nullptr ? nullptr : entity->StatsModifier();
    const float reduction =
        attackType == BattleAttackType::Range
            ? Buffs::RicochetOrSplashBuffController::TryGetRicochetDamageReductionMultiplier(holder)
            : Buffs::RicochetOrSplashBuffController::TryGetSplashDamageReductionMultiplier(holder);
    return attackPower * EntityStatsModifier::GrowthFactor(modifier, &EntityStatsModifier::AttackModifier) *
           (1.0f - reduction) *
           (1.0f - Buffs::SplashBuffController::TryGetAttackSplashDamageReductionMultiplier(holder)) *
           Buffs::AttackBuffController::TryGetValue(holder);
}

float EntityAttack::SplashRadius() const {
    const auto* holder = entity == nullptr ? nullptr : entity->Buff();
    float radius = splashRadius + Buffs::SplashBuffController::TryGetAdditionalAttackSplashRadius(holder);
    // The RicochetOrSplash buff widens the radius for melee only; a ranged attacker gets ricochets
    // from it in RangeAttack instead.
    if (attackType == BattleAttackType::Melee) {
        radius += Buffs::RicochetOrSplashBuffController::TryGetAdditionalSplashRadius(holder);
    }
    return radius;
}

void EntityAttack::TryAttack(BattleEntity* target) {
    if (Engine::Time::time() < nextAttackTime) {
        return;
    }
    const EntityType type = entity == nullptr ? EntityType::Unknown : entity->Type();
    if (type == EntityType::Wizard || type == EntityType::Druid) {
        return;
    }
    // Kept in a field because the blow may land in a later frame, when the handler's event carries
    // no target.
    attackTarget = target;
    if (animation != nullptr) {
        // The speed is set before the trigger so that the swing about to start already uses the
        // current interval.
        animation->UpdateAttackSpeed(AttackRate());
        animation->Attack();
    }
    if (!handler) {
        OnAttackOccurred();
    }
    // The interval is fixed at the moment of the attack: one started at 10.0 s with a rate of 0.5
    // blocks calls until 10.5 s, even if a buff changes the rate meanwhile.
    nextAttackTime = Engine::Time::time() + AttackRate();
}

void EntityAttack::OnAttackOccurred() {
    BattleEntity* target = attackTarget.Get();
    // The target can be gone by the time the animation reaches its event; the blow is then dropped
    // without sound, damage or a lightning count.
    if (target == nullptr) {
        return;
    }
    if (attackSound && sounds != nullptr) {
        sounds->PlaySound(attackSound);
    }
    if (attackType == BattleAttackType::Range) {
        RangeAttack(target);
    } else {
        MeleeAttack(target);
    }
    if (auto* lightning = GetComponent<EntityChainLightningViewController>()) {
        lightning->UpdateCounter();
    }
}

void EntityAttack::MeleeAttack(BattleEntity* target) {
    if (damage != nullptr) {
        damage->DealAttackDamage(entity, target);
    }
}

void EntityAttack::RangeAttack(BattleEntity* target) {
    if (container == nullptr || projectileAttackAnimPrefab.empty()) {
        return;
    }
    const Engine::Vector3 launch = rangeAttackPivot ? rangeAttackPivot->position() : transform().position();
    Engine::GameObject* copy =
        container->Instantiate(projectileAttackAnimPrefab, launch, Engine::Quaternion::Identity());
    auto* projectile = copy == nullptr ? nullptr : copy->GetComponent<ProjectileAttackAnim>();
    if (projectile == nullptr) {
        return;
    }
    // The attacker's own position is passed here even when the projectile was created at the
    // pivot.
    projectile->Attack(entity, target, transform().position(),
                       Buffs::RicochetOrSplashBuffController::TryGetRicochetsCount(entity->Buff()), nullptr);
}

} // namespace Game::Battle
