/*
 * Counts hits and casts and, at the first fixed step after the count reaches StrikeFrequency,
 * spawns an arc towards the state machine's current target. The container from SetParams creates
 * the arc and is kept as a pointer, so it must outlive this component.
 */
#include "battle/effects/EntityChainLightningViewController.h"

#include "battle/BattleEntity.h"
#include "battle/ChainLightningAttackAnim.h"
#include "battle/EntityBaseStateMachine.h"
#include "battle/EntityHitPoints.h"
#include "engine/core/math/Quaternion.h"
#include "engine/di/Container.h"

namespace Game::Battle {

void EntityChainLightningViewController::Awake() {
    entity = GetComponent<BattleEntity>();
}

void EntityChainLightningViewController::SetParams(const Params& params, Engine::DI::Container& container) {
    param = params;
    objectResolver = &container;
}

void EntityChainLightningViewController::FixedUpdate() {
    if (!param || lightningCounter < param->StrikeFrequency) {
        return;
    }
    const EntityBaseStateMachine* machine = entity == nullptr ? nullptr : entity->StateMachine();
    Strike(machine == nullptr ? nullptr : machine->TargetEntity());
    // Resets even when there was no target, so that strike is lost. Surplus hits aren't carried
    // over: 4 hits at a frequency of 3 give one strike and leave 0.
    lightningCounter = 0;
}

void EntityChainLightningViewController::Strike(BattleEntity* target) {
    if (entity == nullptr || target == nullptr || objectResolver == nullptr) {
        return;
    }
    Engine::GameObject* copy = objectResolver->Instantiate(
        ChainLightningAttackAnim::TemplateName, transform().position(), Engine::Quaternion::Identity());
    auto* arc = copy == nullptr ? nullptr : copy->GetComponent<ChainLightningAttackAnim>();
    if (arc == nullptr) {
        return;
    }
    const EntityHitPoints* hitPoints = entity->HitPoints();
    // Uses maximum hit points, so wounds don't weaken the arc: 200 with a multiplier of 0.25 deal
    // 50.
    const float damage =
        (hitPoints == nullptr ? 0.0f : hitPoints->MaxHitPoints()) * param->DamageFromHpMultiplier;
    arc->Attack(entity, damage, target, transform().position(), param->MaximumTargetsCount, nullptr);
}

} // namespace Game::Battle
