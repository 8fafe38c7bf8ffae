#pragma once

#include "battle/BattleEntityController.h"
#include "battle/TargetType.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector3.h"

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

/// The projectile of a ranged attack: a homing arc that strikes after one second of flight, then may
/// ricochet to further opponents. It flies on after its attacker dies.
class ProjectileAttackAnim : public Engine::Component {
public:
    using EntityRefs = BattleEntityController::EntityRefs;

    void Inject(Engine::DI::Container& container) override;

    void Attack(BattleEntity* attacker, BattleEntity* target, Engine::Vector3 attackerPosition,
                int ricochetsCount, const EntityRefs* excludedTargets);
    void TryDealRicochet();

    /// The point of the arc at t: `height` above the straight line at t = 0.5, along `outDirection`.
    static Engine::Vector3 Parabola(Engine::Vector3 start, Engine::Vector3 end, float height, float t,
                                    Engine::Vector3 outDirection);
    /// The arc's unit direction at t (zero when degenerate).
    static Engine::Vector3 CalculateTangent(Engine::Vector3 start, Engine::Vector3 end, float height, float t,
                                            Engine::Vector3 outDirection);

    int RicochetsLeft() const { return ricochetsLeft; }
    bool DamageApplied() const { return damageApplied; }

    /// The moving part; the object itself when empty.
    Engine::Ref<Engine::Transform> projectile;
    float projectileFlightHeight = 1.0f;
    /// An inactive effect switched on at the strike; may be empty.
    Engine::Ref<Engine::GameObject> afterHitEffect;
    float afterHitLifetime = 0.5f;
    /// Played at the strike; may be empty.
    std::shared_ptr<const Engine::AudioClip> projectileHitSound;
    /// The template this projectile is made from, so ricochets can copy it.
    std::string selfTemplate;

protected:
    void FixedUpdate() override;

private:
    void Strike();

    float time = 0.0f;
    Engine::Ref<BattleEntity> attackerBattleEntity;
    Engine::Ref<BattleEntity> targetBattleEntity;
    TargetType attackerEnemies = TargetType::None;
    float attackerDistance = 0.0f;
    Engine::Vector3 cachedAttackerPosition;
    Engine::Vector3 cachedTargetPosition;
    EntityRefs cachedExcludedTargets;
    bool damageApplied = false;
    bool started = false;
    int ricochetsLeft = 0;
    Engine::DI::Container* container = nullptr;
    DamageController* damage = nullptr;
    BattleEntityController* entities = nullptr;
    Services::ISoundPlayer* sounds = nullptr;
};

} // namespace Game::Battle
