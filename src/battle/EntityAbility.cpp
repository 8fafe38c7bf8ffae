/*
 * Runs an entity's special ability whenever its cooldown is over and a target is in range.
 * TryUseAbility picks the method for the ability type, and that method reports whether the ability
 * went off; a success alone starts the cooldown. Explode and heal act through DamageController and
 * advance the chain-lightning counter, while backstab only moves and turns the entity and switches
 * its target. Inject, Awake and Init have to come first, since they supply the services, the
 * entity and the numbers.
 */
#include "battle/EntityAbility.h"

#include "battle/BattleEntity.h"
#include "battle/BattleEntityController.h"
#include "battle/BerserkSpeed.h"
#include "battle/DamageController.h"
#include "battle/EntityBaseStateMachine.h"
#include "battle/EntityStatsModifier.h"
#include "battle/SpellEffect.h"
#include "battle/effects/EntityChainLightningViewController.h"
#include "buffs/controller/CastSpeedBuffController.h"
#include "buffs/controller/SplashBuffController.h"
#include "engine/core/Time.h"
#include "engine/core/math/Quaternion.h"
#include "engine/di/Container.h"

namespace Game::Battle {

using Balance::BattleAbilityType;

void EntityAbility::Inject(Engine::DI::Container& scope) {
    container = &scope;
    // Both may stay null: without the entity controller no ability goes off, and without the
    // damage controller only the effects are shown.
    damage = scope.TryResolve<DamageController>();
    entities = scope.TryResolve<BattleEntityController>();
}

void EntityAbility::Awake() {
    entity = GetComponent<BattleEntity>();
}

void EntityAbility::Init(const Balance::BattleEntityInfo& info) {
    abilityType = info.AbilityType();
    abilityPower = info.AbilityPower();
    abilityCooldown = info.AbilityCooldown();
    abilityRadius = info.AbilityRadius();
    abilityCastRange = info.AbilityCastRange();
}

float EntityAbility::AbilityCooldown() const {
    const EntityStatsModifier* modifier = entity == nullptr ? nullptr : entity->StatsModifier();
    const auto* holder = entity == nullptr ? nullptr : entity->Buff();
    // Faster casting divides the time: 10 seconds with a shrink factor of 0.8, berserk 2 and cast
    // speed 1.25 become 3.2.
    return abilityCooldown *
           EntityStatsModifier::ShrinkFactor(modifier, &EntityStatsModifier::AbilityCooldownModifier) /
           BerserkSpeed(entity) / Buffs::CastSpeedBuffController::TryGetValue(holder);
}

void EntityAbility::TryUseAbility() {
    // The next usage time starts at 0, so the first use does not wait for a cooldown.
    if (abilityType == BattleAbilityType::None || Engine::Time::time() < nextAbilityUsageTime) {
        return;
    }
    bool used = false;
    switch (abilityType) {
    case BattleAbilityType::Explode:
        used = TryUseExplodeAbility();
        break;
    case BattleAbilityType::Heal:
        used = TryUseHealAbility();
        break;
    case BattleAbilityType::Backstab:
        used = TryUseBackstabAbility();
        break;
    default:
        break;
    }
    if (used) {
        // The length is fixed at the moment of use; buffs gained or lost later affect the
        // following cooldown.
        nextAbilityUsageTime = Engine::Time::time() + AbilityCooldown();
    }
}

bool EntityAbility::TryUseExplodeAbility() {
    const EntityBaseStateMachine* machine = entity == nullptr ? nullptr : entity->StateMachine();
    if (entities == nullptr || machine == nullptr) {
        return false;
    }
    float distance = 0.0f;
    // Only a target inside the cast range is used, so the search can skip everything beyond it.
    BattleEntity* target = entities->FindTarget(transform(), machine->EntityEnemiesTargetType(), false,
                                                distance, false, abilityCastRange);
    // The limit given to the search saves work, while this test enforces the range. A target
    // exactly at the range is accepted.
    if (target == nullptr || distance > abilityCastRange) {
        return false;
    }
    // Placed before the damage, while the target's transform is certain to exist.
    MakeEffect(explodeEffect, target->transform());
    if (damage != nullptr) {
        damage->DealAbilityDamage(
            entity, target,
            abilityRadius + Buffs::SplashBuffController::TryGetAdditionalWizardSplashRadius(entity->Buff()));
    }
    CountForChainLightning();
    return true;
}

bool EntityAbility::TryUseHealAbility() {
    const EntityBaseStateMachine* machine = entity == nullptr ? nullptr : entity->StateMachine();
    if (entities == nullptr || machine == nullptr) {
        return false;
    }
    float distance = 0.0f;
    BattleEntity* target = entities->FindTarget(transform(), machine->EntityAlliesTargetType(), true,
                                                distance, false, abilityCastRange);
    if (target == nullptr || distance > abilityCastRange) {
        return false;
    }
    const float radius =
        abilityRadius + Buffs::SplashBuffController::TryGetAdditionalHealerSplashRadius(entity->Buff());
    // With no radius left after the buff is added, only the found target is healed.
    std::vector<BattleEntity*> healed =
        radius > 0.0f ? entities->FindAoeTargets(*target, target->transform().position(), radius)
                      : std::vector<BattleEntity*>{target};
    for (BattleEntity* ally : healed) {
        MakeEffect(healEffect, ally->transform());
        if (damage != nullptr) {
            damage->Heal(ally, abilityPower);
        }
    }
    CountForChainLightning();
    return true;
}

bool EntityAbility::TryUseBackstabAbility() {
    EntityBaseStateMachine* machine = entity == nullptr ? nullptr : entity->StateMachine();
    if (entities == nullptr || machine == nullptr) {
        return false;
    }
    float distance = 0.0f;
    BattleEntity* target = entities->FindTarget(transform(), machine->EntityEnemiesTargetType(), false,
                                                distance, true, abilityCastRange);
    if (target == nullptr || distance > abilityCastRange) {
        return false;
    }
    // The state machine is switched first, so it goes on with the entity being jumped behind.
    machine->ChangeTarget(target);
    const Engine::Vector3 own = transform().position();
    const Engine::Vector3 targetPosition = target->transform().position();
    const Engine::Vector3 offset = targetPosition - own;
    // An almost zero offset has no usable direction. The entity then lands on the target's own
    // spot and keeps its rotation.
    const Engine::Vector3 d = offset.Magnitude() <= 1e-5f ? Engine::Vector3::Zero() : offset.Normalized();
    // Shown at the departure point, so it must precede SetPosition; the second call marks the
    // arrival.
    MakeEffect(backstabEffect, transform());
    // Lands one unit beyond the target at the entity's own height. At equal heights, going from
    // (0, 0) to a target at (3, 4) gives the direction (0.6, 0.8) and ends at (3.6, 4.8).
    transform().SetPosition({targetPosition.x + d.x, own.y, targetPosition.z + d.z});
    MakeEffect(backstabEffect, transform());
    if (d.SqrMagnitude() > 0.0f) {
        // The reversed direction makes the entity face back toward the target it has just passed.
        transform().SetRotation(Engine::Quaternion::LookRotation(-d));
    }
    return true;
}

void EntityAbility::MakeEffect(const std::string& effectTemplate, const Engine::Transform& at) {
    // An empty name means no effect, and the container is null until Inject has run.
    if (effectTemplate.empty() || container == nullptr) {
        return;
    }
    Engine::GameObject* copy =
        container->Instantiate(effectTemplate, at.position(), Engine::Quaternion::Identity());
    if (auto* effect = copy == nullptr ? nullptr : copy->GetComponent<SpellEffect>()) {
        effect->MakeSpellEffect(at);
    }
}

void EntityAbility::CountForChainLightning() {
    // Looked up at each use; an entity without the component counts nothing.
    if (auto* lightning = GetComponent<EntityChainLightningViewController>()) {
        lightning->UpdateCounter();
    }
}

} // namespace Game::Battle
