#pragma once

#include "battle/BattleEntityController.h"
#include "battle/TargetType.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector3.h"
#include "engine/render/LineRenderer.h"

#include <memory>
#include <string>

namespace Engine {
class AudioClip;
}
namespace Game::Services {
class ISoundPlayer;
}

namespace Game::Battle {
class DamageController;

class BattleEntity;

/// The arc of the chain-lightning buff: it grows to its target, strikes with magic damage, jumps to the
/// nearest opponent not hit yet in this chain and shrinks back.
class ChainLightningAttackAnim : public Engine::Component {
public:
    using EntityRefs = BattleEntityController::EntityRefs;
    static constexpr const char* TemplateName = "ChainLightningFX";

    void Inject(Engine::DI::Container& container) override;

    void Attack(BattleEntity* attacker, float damage, BattleEntity* target, Engine::Vector3 attackerPosition,
                int ricochetsCount, const EntityRefs* excludedTargets);
    void TryDealRicochet();

    Engine::Ref<Engine::LineRenderer> lineRenderer;
    float arcStrikeDuration = 0.2f;
    /// Template name of an effect attached to each struck target; empty for none.
    std::string afterHitEffectPrefab;
    float afterHitLifetime = 0.5f;
    /// Played when the arc strikes; may be empty.
    std::shared_ptr<const Engine::AudioClip> arcHitSound;

protected:
    void FixedUpdate() override;

private:
    void SetLine(Engine::Vector3 from, Engine::Vector3 to);
    void OnArcReachedTarget();

    float time = 0.0f;
    float lightningDamage = 0.0f;
    Engine::Ref<BattleEntity> attackerBattleEntity;
    Engine::Ref<BattleEntity> targetBattleEntity;
    TargetType attackerEnemies = TargetType::None;
    Engine::Vector3 cachedAttackerPosition;
    Engine::Vector3 cachedTargetPosition;
    EntityRefs cachedExcludedTargets;
    int ricochetsLeft = 0;
    bool isArcExpanding = true;
    bool started = false;
    Engine::DI::Container* container = nullptr;
    DamageController* damage = nullptr;
    BattleEntityController* entities = nullptr;
    Services::ISoundPlayer* sounds = nullptr;
};

} // namespace Game::Battle
