/*
 * Turns hits and heals into announced changes of hit points. A regular attack goes from
 * FindTargets through DamageTarget, where the dodge is rolled, to DealDamage, which applies
 * resistance, crit and shield in that order; life steal then uses what was left. Ability and fixed
 * damage enter at DealDamage directly, so they cannot be dodged, repeated or turned into life
 * steal. Double attacks are delayed calls that hold this controller, which therefore has to cancel
 * them when it is destroyed.
 */
#include "battle/DamageController.h"

#include "battle/BattleEntity.h"
#include "battle/BattleEntityController.h"
#include "battle/EntityAbility.h"
#include "battle/EntityAttack.h"
#include "battle/EntityDefence.h"
#include "battle/EntityHitPoints.h"
#include "battle/SpellEffect.h"
#include "battle/effects/EntityShieldViewController.h"
#include "buffs/controller/CritBuffController.h"
#include "buffs/controller/DodgeBuffController.h"
#include "buffs/controller/DoubleAttackBuffController.h"
#include "buffs/controller/VampirismBuffController.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Random.h"
#include "engine/di/Container.h"
#include "engine/tween/Tween.h"
#include "logging/Log.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Game::Battle {

using Balance::DamageType;
using Logging::Log;
using Logging::LogTag;

// Resolve, not TryResolve: the entity controller is required, and FindTargets uses it without a
// null check.
DamageController::DamageController(Engine::DI::Container& container)
    : container(&container), entities(&container.Resolve<BattleEntityController>()) {}

DamageController::~DamageController() {
    // The waiting calls capture this and were tagged with it; left alive they would run on a
    // destroyed object.
    Engine::Tween::Kill(this);
}

int DamageController::ChangeValue(float amount) {
    // The limit is held in double because the largest int has no exact float value and would round
    // up past the range, making the cast undefined. The range is symmetric, so -7.9 becomes -7 and
    // 7.9 becomes 7.
    constexpr double limit = static_cast<double>(std::numeric_limits<int>::max());
    const double value = std::trunc(static_cast<double>(amount));
    // NaN passes through clamp unchanged and must not reach the cast.
    if (std::isnan(value)) {
        return 0;
    }
    return static_cast<int>(std::clamp(value, -limit, limit));
}

float DamageController::ResistanceFactor(float resistance) {
    // Capping at 1 keeps damage from turning negative: a resistance of 0.25 leaves 0.75 of it, 1.4
    // leaves none, and -0.5 adds no bonus.
    return resistance < 0.0f ? 1.0f : 1.0f - std::min(resistance, 1.0f);
}

float DamageController::GetPhysicalNormalDamage(const EntityDefence* defence, float rawDamage) {
    return rawDamage * ResistanceFactor(defence == nullptr ? 0.0f : defence->PhysicalResist());
}

float DamageController::GetPhysicalLethalDamage(const EntityDefence* defence, float rawDamage) {
    const float resistance = defence == nullptr ? 0.0f : defence->PhysicalResist();
    // The bonus needs a resistance of exactly 0, which a target without a defence component also
    // has: 40 raw becomes 60. Any other resistance removes the bonus but does not reduce the
    // damage, so 40 stays 40.
    return resistance == 0.0f ? rawDamage * PhysicalLethalDamageMultiplier : rawDamage;
}

float DamageController::GetMagicNormalDamage(const EntityDefence* defence, float rawDamage) {
    return rawDamage * ResistanceFactor(defence == nullptr ? 0.0f : defence->MagicResist());
}

float DamageController::DealDamage(BattleEntity* attacker, BattleEntity* target, DamageType damageType,
                                   float rawDamage) {
    // A dead target is handled like a null one. This can happen in a normal fight, for example
    // when a delayed second hit lands after the target has died.
    if (target == nullptr || !target->IsAlive()) {
        Log::TraceWarning(LogTag::Battle, "Try dealing damage but target is null.");
        return 0.0f;
    }
    if (attacker == nullptr || !attacker->IsAlive()) {
        Log::TraceError(LogTag::Battle, "Try dealing damage but attacker is null.");
        return 0.0f;
    }
    const EntityDefence* defence = target->Defence();
    float damage = rawDamage;
    switch (damageType) {
    case DamageType::PhysicalLethal:
        damage = GetPhysicalLethalDamage(defence, rawDamage);
        break;
    case DamageType::PhysicalPiercing:
        break;
    case DamageType::MagicNormal:
        damage = GetMagicNormalDamage(defence, rawDamage);
        break;
    // Types without a case of their own count as normal physical damage, including the Unknown
    // that DamageTarget passes when there is no attack component.
    default:
        damage = GetPhysicalNormalDamage(defence, rawDamage);
        break;
    }
    const float critChance = Buffs::CritBuffController::TryGetCritChance(attacker->Buff());
    // The comparison is strict, so a roll of 0 against a chance of 0 is no crit.
    const bool isCrit = Engine::Random::value() < critChance;
    if (isCrit) {
        damage *= Buffs::CritBuffController::TryGetCritDamageMultiplier(attacker->Buff());
    }
    // Listeners get the full damage, shielded part included, while the hit points are still
    // unchanged: a hit of 30 with 20 absorbed is announced as -30 but takes 10.
    onUnitHitPointsChanged.Invoke(EntityRef(target), ChangeValue(-damage), isCrit);
    const float rest = EntityShieldViewController::TryDealDamageToShield(target, damage);
    if (EntityHitPoints* hitPoints = target->HitPoints()) {
        hitPoints->Damage(rest);
    }
    return rest;
}

std::vector<BattleEntity*> DamageController::FindTargets(BattleEntity* target, float aoeRadius) const {
    if (aoeRadius > 0.0f && target != nullptr && target->IsAlive()) {
        return entities->FindAoeTargets(*target, target->transform().position(), aoeRadius);
    }
    // The target is returned unchecked, so the list can hold a null or dead entity; DamageTarget
    // and DealDamage both cope with that.
    return {target};
}

void DamageController::DealAttackDamage(BattleEntity* attacker, BattleEntity* target) {
    const EntityAttack* attack = attacker == nullptr || !attacker->IsAlive() ? nullptr : attacker->Attack();
    const float radius = attack == nullptr ? 0.0f : attack->SplashRadius();
    // The hits below may remove the target, so its position is later read through this reference
    // instead of the raw pointer.
    const Engine::Ref<BattleEntity> targetRef(target);
    for (BattleEntity* hit : FindTargets(target, radius)) {
        DamageTarget(attacker, hit);
        // Rolled separately for each entity struck, even if it dodged the first hit. The repeat
        // calls DamageTarget, so it can be dodged but neither splashes nor repeats again.
        TryDealDoubleAttack(attacker, hit);
    }
    if (radius > 0.0f && attack != nullptr && !attack->SplashAnimPrefab().empty() && targetRef) {
        Engine::InstantiateOptions placement;
        placement.position = targetRef->transform().position();
        placement.injector = container;
        if (Engine::GameObject* splash = Engine::Instantiate(attack->SplashAnimPrefab(), placement)) {
            splash->transform().SetLocalScale({radius, radius, 0.0f});
        }
    }
}

void DamageController::DamageTarget(BattleEntity* attacker, BattleEntity* damageTarget) {
    // The life check comes first because TargetTryDodge dereferences its argument. A dodge ends
    // the hit before any damage is announced; a null or dead target goes on to DealDamage, which
    // rejects it.
    if (damageTarget != nullptr && damageTarget->IsAlive() && TargetTryDodge(damageTarget)) {
        return;
    }
    const EntityAttack* attack = attacker == nullptr || !attacker->IsAlive() ? nullptr : attacker->Attack();
    const DamageType type = attack == nullptr ? DamageType::Unknown : attack->DamageType();
    const float raw = attack == nullptr ? 0.0f : attack->AttackDamage();
    const float dealt = DealDamage(attacker, damageTarget, type, raw);
    if (attacker == nullptr || !attacker->IsAlive()) {
        return;
    }
    // Based on the damage that got past the shield: with 10 of 30 left and a value of 0.5, the
    // attacker regains 5. A fully absorbed hit gives neither healing nor effect.
    const float steal = dealt * Buffs::VampirismBuffController::TryGetValue(attacker->Buff());
    if (steal > 0.0f) {
        if (const EntityAbility* ability = attacker->Ability()) {
            MakeEffect(ability->VampirismEffect(), *attacker);
        }
        Heal(attacker, steal);
    }
}

bool DamageController::TargetTryDodge(BattleEntity* target) {
    const float chance = Buffs::DodgeBuffController::TryGetValue(target->Buff());
    if (!(Engine::Random::value() <= chance)) {
        return false;
    }
    if (const EntityAbility* ability = target->Ability()) {
        MakeEffect(ability->DodgeEffect(), *target);
    }
    onUnitDodge.Invoke(EntityRef(target));
    return true;
}

void DamageController::TryDealDoubleAttack(BattleEntity* attacker, BattleEntity* target) {
    if (attacker == nullptr || !attacker->IsAlive()) {
        return;
    }
    const float chance = Buffs::DoubleAttackBuffController::TryGetValue(attacker->Buff());
    if (!(chance > Engine::Random::value())) {
        return;
    }
    // Either entity may be gone when the delay ends; the references then yield null, which
    // DamageTarget accepts.
    const Engine::Ref<BattleEntity> attackerRef(attacker);
    const Engine::Ref<BattleEntity> targetRef(target);
    // On game time: the second hit keeps its place in the fight at every battle speed and waits in a pause.
    Engine::Tween::DelayedCall(
        DoubleAttackDelay,
        [this, attackerRef, targetRef] { DamageTarget(attackerRef.Get(), targetRef.Get()); }, false)
        .SetTarget(this);
}

void DamageController::DealAbilityDamage(BattleEntity* attacker, BattleEntity* target, float abilityRadius) {
    const EntityAbility* ability =
        attacker == nullptr || !attacker->IsAlive() ? nullptr : attacker->Ability();
    // The power is read once, so everyone in the area is hit with the same raw amount before
    // resistance and crit.
    const float power = ability == nullptr ? 0.0f : ability->AbilityPower();
    for (BattleEntity* hit : FindTargets(target, abilityRadius)) {
        DealDamage(attacker, hit, DamageType::MagicNormal, power);
    }
}

void DamageController::DealFixedDamage(BattleEntity* attacker, BattleEntity* target, float damage) {
    // Fixed means independent of the attacker's attack and ability values; the target's magic
    // resistance still lowers it.
    DealDamage(attacker, target, DamageType::MagicNormal, damage);
}

void DamageController::Heal(BattleEntity* target, float healPower) {
    if (target == nullptr || !target->IsAlive()) {
        Log::TraceWarning(LogTag::Battle, "Try heal but target is null.");
        return;
    }
    // Announces the requested power, not the amount the hit points actually took up.
    onUnitHitPointsChanged.Invoke(EntityRef(target), ChangeValue(healPower), false);
    if (EntityHitPoints* hitPoints = target->HitPoints()) {
        hitPoints->Heal(healPower);
    }
}

void DamageController::MakeEffect(const std::string& effectTemplate, BattleEntity& at) {
    if (effectTemplate.empty()) {
        return;
    }
    Engine::GameObject* copy =
        container->Instantiate(effectTemplate, at.transform().position(), Engine::Quaternion::Identity());
    // A template without a SpellEffect component is still created, but nothing is started on it.
    if (auto* effect = copy == nullptr ? nullptr : copy->GetComponent<SpellEffect>()) {
        effect->MakeSpellEffect(at.transform());
    }
}

} // namespace Game::Battle
