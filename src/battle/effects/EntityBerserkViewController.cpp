/*
 * Alternates a unit between calm and rage with a single timestamp, nextRechargeTime, that marks
 * the end of whichever state is running. SetParams starts the cycle and FixedUpdate flips the
 * state once the time is reached. The visual only follows along, so the rage works without it.
 */
#include "battle/effects/EntityBerserkViewController.h"

#include "battle/BattleEntity.h"
#include "battle/effects/EntityBerserkEffectViewController.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"

namespace Game::Battle {

using Balance::EntityType;

void EntityBerserkViewController::Awake() {
    entity = GetComponent<BattleEntity>();
}

void EntityBerserkViewController::SetParams(const Params& params) {
    param = params;
    state = State::Cooldown;
    nextRechargeTime = Engine::Time::time() + params.Cooldown;
}

void EntityBerserkViewController::Start() {
    // Needs SetParams before Start; parameters that arrive later run the cycle without a visual.
    if (param && !effect) {
        if (Engine::GameObject* copy = Engine::Instantiate(TemplateName, &transform())) {
            effect = copy->GetComponent<EntityBerserkEffectViewController>();
        }
    }
}

void EntityBerserkViewController::FixedUpdate() {
    if (!param || Engine::Time::time() < nextRechargeTime) {
        return;
    }
    if (state == State::Buff) {
        DeactivateBuff();
    } else {
        ActivateBuff();
    }
}

void EntityBerserkViewController::ActivateBuff() {
    state = State::Buff;
    if (EntityBerserkEffectViewController* visual = effect.Get()) {
        visual->EnableEffect();
    }
    const EntityType type = entity == nullptr ? EntityType::Unknown : entity->Type();
    // Wizards and druids get the caster duration; an unknown type gets 0, so its rage ends at the
    // next fixed step. With Cooldown 5 and duration 3, a rage begun at 15 ends at 18 and the next
    // starts at 23.
    float duration = param->DurationForFighters;
    if (type == EntityType::Wizard || type == EntityType::Druid) {
        duration = param->DurationForCasters;
    } else if (type == EntityType::Unknown) {
        duration = 0.0f;
    }
    nextRechargeTime = Engine::Time::time() + duration;
}

void EntityBerserkViewController::DeactivateBuff() {
    state = State::Cooldown;
    if (EntityBerserkEffectViewController* visual = effect.Get()) {
        visual->DisableEffect();
    }
    nextRechargeTime = Engine::Time::time() + param->Cooldown;
}

} // namespace Game::Battle
