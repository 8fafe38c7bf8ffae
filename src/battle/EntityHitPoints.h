#pragma once

#include "balance/BattleEntityInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"
#include "engine/render/SpriteRenderer.h"

namespace Game::Buffs {
class EntityBuffViewController;
}
namespace Game::Battle {
class BattleEntityController;

class BattleEntity;

/// Health of an entity: damage and healing with their flashes, and the death sequence, which runs once.
class EntityHitPoints : public Engine::Component {
public:
    static constexpr Engine::Color DamageColor{1.0f, 0.0f, 0.0f, 1.0f};
    static constexpr Engine::Color HealColor{0.0f, 1.0f, 0.0f, 1.0f};
    static constexpr float FlashDuration = 0.3f;

    void Inject(Engine::DI::Container& container) override;
    void Init(const Balance::BattleEntityInfo& info) { baseHitPoints = info.HP(); }

    /// baseHitPoints × hit-point growth factor × Giant factor × HitPoints buff factor.
    float MaxHitPoints() const;
    float CurrentHitPoints() const { return currentHitPoints; }
    void SetCurrentHitPoints(float value);
    bool IsDead() const { return currentHitPoints <= 0.0f; }

    void Damage(float amount);
    /// Clamped at the maximum; does not check for death.
    void Heal(float amount);
    /// Starts the death sequence unless it already started.
    void Dead();
    void ResetOnDeadAction() { onDead.RemoveAllListeners(); }

    Engine::Event<>& OnHealthChanged() { return onHealthChanged; }
    Engine::Event<>& OnDamaged() { return onDamaged; }
    Engine::Event<>& OnStartedToDie() { return onStartedToDie; }
    /// After the entity was removed.
    Engine::Event<>& OnDead() { return onDead; }

    float baseHitPoints = 10.0f;
    float deadDuration = 1.0f;
    /// The body whose colour flashes; may be empty.
    Engine::Ref<Engine::SpriteRenderer> meshRenderer;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnEntityDead();
    void OnBuffsChangedListener();
    void OnStatsChangedListener() { TryUpdateCurrentHitPoints(); }
    /// A unit standing on the board is refilled; in battle nothing changes.
    void TryUpdateCurrentHitPoints();
    void TemporarilyChangeColor(Engine::Color temporaryColor, float duration);
    /// Tells the battle that this entity may have fallen below its maximum.
    void NoteHitPointsChange();

    float currentHitPoints = 0.0f;
    bool isAlreadyDead = false;
    Engine::Color baseColor = Engine::Color::White();
    BattleEntity* entity = nullptr;
    BattleEntityController* entities = nullptr;
    Engine::Ref<Buffs::EntityBuffViewController> subscribedHolder;
    Engine::Event<> onHealthChanged;
    Engine::Event<> onDamaged;
    Engine::Event<> onStartedToDie;
    Engine::Event<> onDead;
};

} // namespace Game::Battle
