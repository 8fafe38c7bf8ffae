/*
 * Keeps the current hit points and turns each change into a colour flash, events and, at zero,
 * death. The maximum is not stored but computed from base value, upgrades and buffs on each call,
 * so it can move while the current value stays. Damage leads to Dead, which announces the death,
 * plays the animation if there is one, and ends in OnEntityDead, where the entity is despawned.
 * BattleEntityController is told when the entity may have dropped below its maximum.
 */
#include "battle/EntityHitPoints.h"

#include "battle/BattleEntity.h"
#include "battle/BattleEntityController.h"
#include "battle/EntityAnimatorViewController.h"
#include "battle/EntityBaseStateMachine.h"
#include "battle/EntityStatsModifier.h"
#include "buffs/EntityBuffViewController.h"
#include "buffs/controller/GiantBuffController.h"
#include "buffs/controller/HitPointsBuffController.h"
#include "engine/core/Scheduler.h"
#include "engine/di/Container.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweener.h"

namespace Game::Battle {

void EntityHitPoints::Inject(Engine::DI::Container& container) {
    entities = container.TryResolve<BattleEntityController>();
}

void EntityHitPoints::Awake() {
    entity = GetComponent<BattleEntity>();
    if (Engine::SpriteRenderer* body = meshRenderer.Get()) {
        // The resting colour is taken once, before any flash, so that flashes have a fixed colour
        // to return to.
        baseColor = body->color;
    }
}

void EntityHitPoints::Start() {
    // Init must have supplied baseHitPoints before Start runs, or the entity is filled from the
    // default base value.
    currentHitPoints = MaxHitPoints();
    isAlreadyDead = false;
    if (auto* holder = entity == nullptr ? nullptr : entity->Buff()) {
        holder->OnBuffsChanged().AddListener(this, &EntityHitPoints::OnBuffsChangedListener);
        // Remembered so that OnDestroy unsubscribes from this same holder, and skips the step if
        // the holder is already gone.
        subscribedHolder = holder;
    }
}

void EntityHitPoints::OnDestroy() {
    if (auto* holder = subscribedHolder.Get()) {
        holder->OnBuffsChanged().RemoveListener(this, &EntityHitPoints::OnBuffsChangedListener);
    }
}

float EntityHitPoints::MaxHitPoints() const {
    const EntityStatsModifier* modifier = entity == nullptr ? nullptr : entity->StatsModifier();
    const auto* holder = entity == nullptr ? nullptr : entity->Buff();
    return baseHitPoints *
           EntityStatsModifier::GrowthFactor(modifier, &EntityStatsModifier::HitPointsModifier) *
           Buffs::GiantBuffController::TryGetHitPointsMultiplier(holder) *
           Buffs::HitPointsBuffController::TryGetValue(holder);
}

void EntityHitPoints::SetCurrentHitPoints(float value) {
    currentHitPoints = value;
    NoteHitPointsChange();
}

void EntityHitPoints::OnBuffsChangedListener() {
    NoteHitPointsChange(); // a buff may raise the maximum
    TryUpdateCurrentHitPoints();
}

void EntityHitPoints::NoteHitPointsChange() {
    if (entities != nullptr && entity != nullptr) {
        entities->NoteHitPointsChange(*entity);
    }
}

void EntityHitPoints::Damage(float amount) {
    currentHitPoints -= amount;
    TemporarilyChangeColor(DamageColor, FlashDuration);
    // Clamped before the listeners run, so they don't see a negative value: 30 hit points minus 50
    // damage is reported as 0.
    if (currentHitPoints < 0.0f) {
        currentHitPoints = 0.0f;
    }
    NoteHitPointsChange();
    onHealthChanged.Invoke();
    onDamaged.Invoke();
    if (currentHitPoints <= 0.0f) {
        Dead();
    }
}

void EntityHitPoints::Heal(float amount) {
    currentHitPoints += amount;
    // True for a negative amount and also for NaN, which a plain amount < 0 would miss. A normal
    // heal cannot open a new gap below the maximum, so it sends no note.
    if (!(amount >= 0.0f)) {
        NoteHitPointsChange();
    }
    const float maximum = MaxHitPoints();
    // At 90 of 100, a heal of 25 first gives 115 and is then cut to 100.
    if (currentHitPoints > maximum) {
        currentHitPoints = maximum;
    }
    TemporarilyChangeColor(HealColor, FlashDuration);
    onHealthChanged.Invoke();
}

void EntityHitPoints::Dead() {
    if (isAlreadyDead) {
        return;
    }
    // Marked before the listeners run: one that deals damage again must not start a second death
    // (and pay a second reward).
    isAlreadyDead = true;
    onStartedToDie.Invoke();
    EntityAnimatorViewController* animation = entity == nullptr ? nullptr : entity->AnimatorViewController();
    // The same duration goes to the animator and to the delayed call, so the entity is removed
    // when the death animation is due to end. Without an Animator the removal follows at once.
    if (animation != nullptr && animation->TryDead(deadDuration)) {
        // The component may be destroyed during the delay; the Ref lets the callback notice this
        // instead of using a dangling pointer.
        Engine::Ref<EntityHitPoints> self(this);
        Engine::DelayedCall(deadDuration, [self] {
            if (EntityHitPoints* alive = self.Get()) {
                alive->OnEntityDead();
            }
        });
        return;
    }
    OnEntityDead();
}

void EntityHitPoints::OnEntityDead() {
    if (entities != nullptr) {
        entities->DespawnEntity(entity);
    }
    onDead.Invoke();
}

void EntityHitPoints::TryUpdateCurrentHitPoints() {
    const EntityBaseStateMachine* machine = entity == nullptr ? nullptr : entity->StateMachine();
    // Refilling needs a state machine that is not yet in battle; an entity without one keeps its
    // current value.
    if (machine != nullptr && !machine->EntityInBattle()) {
        currentHitPoints = MaxHitPoints();
    }
}

// Sets the colour at once and fades back to baseColor, not to the colour found on entry, because a
// second hit during a flash would otherwise make the half-faded tint permanent. InQuint starts
// slowly: halfway through the 0.3 s the fade has covered 0.5^5, about 3%, so the tint stays clear
// for most of the flash.
void EntityHitPoints::TemporarilyChangeColor(Engine::Color temporaryColor, float duration) {
    Engine::SpriteRenderer* body = meshRenderer.Get();
    if (body == nullptr) {
        return;
    }
    Engine::Tween::Kill(body); // a new flash replaces the one still running
    body->color = temporaryColor;
    Engine::Ref<Engine::SpriteRenderer> target(body);
    Engine::Tween::To([target] { return target ? target->color : Engine::Color::White(); },
                      [target](const Engine::Color& value) {
                          if (target) {
                              target->color = value;
                          }
                      },
                      baseColor, duration)
        .SetEase(Engine::Ease::InQuint)
        .SetTarget(body)
        .SetLink(*body);
}

} // namespace Game::Battle
