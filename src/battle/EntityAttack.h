#pragma once

#include "balance/BattleAttackType.h"
#include "balance/BattleEntityInfo.h"
#include "balance/DamageType.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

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

class AttackAnimationHandler;
class BattleEntity;
class EntityAnimatorViewController;

/// The regular attack of an entity, melee or ranged: its rhythm and its live stats from the balance
/// row, the stat percentages and the buffs.
class EntityAttack : public Engine::Component {
public:
    void Inject(Engine::DI::Container& container) override;
    void Init(const Balance::BattleEntityInfo& info);

    Balance::BattleAttackType AttackType() const { return attackType; }
    Balance::DamageType DamageType() const { return damageType; }
    void SetDamageType(Balance::DamageType value) { damageType = value; }
    const std::string& SplashAnimPrefab() const { return splashAnimPrefab; }
    float AttackDistance() const { return attackDistance; }
    float ChaseDistance() const { return 0.8f * attackDistance; }
    /// Seconds between attacks: the row's interval over berserk and AttackSpeed, shrunk by upgrades.
    float AttackRate() const;
    float AttackDamage() const;
    float SplashRadius() const;
    float Power() const { return power; }

    /// Starts an attack unless the interval has not passed; Wizard and Druid never attack this way.
    void TryAttack(BattleEntity* target);
    /// The blow lands.
    void OnAttackOccurred();
    void MeleeAttack(BattleEntity* target);
    void RangeAttack(BattleEntity* target);

    Balance::BattleAttackType attackType = Balance::BattleAttackType::Melee;
    float attackDistance = 1.0f;
    float attackRate = 0.15f;
    float attackPower = 1.0f;
    float power = 1.0f;
    float splashRadius = 1.0f;
    /// Template names; empty for none.
    std::string splashAnimPrefab;
    std::string projectileAttackAnimPrefab;
    Engine::Ref<Engine::Transform> rangeAttackPivot;
    /// Played when a blow lands (a ranged one as it is loosed); may be empty.
    std::shared_ptr<const Engine::AudioClip> attackSound;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Balance::DamageType damageType = Balance::DamageType::Unknown;
    Engine::Ref<BattleEntity> attackTarget;
    float nextAttackTime = 0.0f;
    BattleEntity* entity = nullptr;
    EntityAnimatorViewController* animation = nullptr;
    Engine::Ref<AttackAnimationHandler> handler;
    Engine::DI::Container* container = nullptr;
    DamageController* damage = nullptr;
    Services::ISoundPlayer* sounds = nullptr;
};

} // namespace Game::Battle
