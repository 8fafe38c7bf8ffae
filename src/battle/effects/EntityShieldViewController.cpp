/*
 * Absorbs damage with a capacity that FixedUpdate refills on a timer and DealDamageToShield
 * drains. Start creates the visual, hidden at first; FixedUpdate does nothing without it, so
 * isShieldActive then stays false and damage passes through whole.
 */
#include "battle/effects/EntityShieldViewController.h"

#include "battle/BattleEntity.h"
#include "battle/EntityHitPoints.h"
#include "battle/effects/EntityShieldAnimatorViewController.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"

namespace Game::Battle {

void EntityShieldViewController::Awake() {
    entity = GetComponent<BattleEntity>();
}

void EntityShieldViewController::Start() {
    if (param && !shield) {
        if (Engine::GameObject* copy = Engine::Instantiate(TemplateName, &transform())) {
            shield = copy->GetComponent<EntityShieldAnimatorViewController>();
        }
    }
    TrySetActiveShield(false);
}

void EntityShieldViewController::FixedUpdate() {
    // nextRechargeTime starts at 0, so the first shield goes up without waiting for a cooldown.
    if (!shield || !param || Engine::Time::time() < nextRechargeTime) {
        return;
    }
    ActivateShield();
    nextRechargeTime = Engine::Time::time() + param->RechargeCooldown;
}

void EntityShieldViewController::ActivateShield() {
    const EntityHitPoints* hitPoints = entity == nullptr ? nullptr : entity->HitPoints();
    // Sets a full capacity instead of adding to what is left.
    currentShieldCapacity = (hitPoints == nullptr ? 0.0f : hitPoints->MaxHitPoints()) * param->ShieldPower;
    TrySetActiveShield(true);
}

void EntityShieldViewController::TrySetActiveShield(bool isActive) {
    EntityShieldAnimatorViewController* visual = shield.Get();
    if (visual == nullptr) {
        return;
    }
    visual->gameObject().SetActive(isActive);
    // Appear plays only when the shield was down; refilling a standing shield leaves its animation
    // alone.
    if (isActive && !isShieldActive) {
        isShieldActive = true;
        visual->Appear();
    }
}

float EntityShieldViewController::DealDamageToShield(float amount) {
    if (!isShieldActive) {
        return amount;
    }
    currentShieldCapacity -= amount;
    if (currentShieldCapacity > 0.0f) {
        return 0.0f;
    }
    // The broken shield passes on what it couldn't hold: capacity 30 against damage 50 gives -20,
    // so 20 goes through. Damage of exactly 30 breaks it and passes 0.
    isShieldActive = false;
    if (EntityShieldAnimatorViewController* visual = shield.Get()) {
        visual->Disappear();
    }
    const float passed = -currentShieldCapacity;
    currentShieldCapacity = 0.0f;
    return passed;
}

float EntityShieldViewController::TryDealDamageToShield(BattleEntity* target, float damage) {
    auto* component = target == nullptr ? nullptr : target->GetComponent<EntityShieldViewController>();
    return component == nullptr ? damage : component->DealDamageToShield(damage);
}

} // namespace Game::Battle
