#pragma once

#include "balance/DamageType.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector3.h"

#include <string>
#include <vector>

namespace Engine::DI {
class Container;
}

namespace Game::Battle {
class BattleEntity;
class EntityDefence;

class BattleEntityController;

/// Turns attacks, abilities and buff effects into changes of hit points: the formula by damage type,
/// critical hits, dodges, double attacks, life steal, area damage and healing. Every change is announced
/// before it happens, for the floating numbers.
class DamageController {
public:
    static constexpr float PhysicalLethalDamageMultiplier = 1.5f;
    static constexpr float DoubleAttackDelay = 0.15f;

    using EntityRef = Engine::Ref<BattleEntity>;

    explicit DamageController(Engine::DI::Container& container);
    /// Cancels the repeated hits still waiting.
    ~DamageController();
    DamageController(const DamageController&) = delete;
    DamageController& operator=(const DamageController&) = delete;

    /// A regular hit, with splash, dodge, crit, double attack and life steal.
    void DealAttackDamage(BattleEntity* attacker, BattleEntity* target);
    /// Magic damage of the attacker's ability power to the target, or to its side within the radius.
    void DealAbilityDamage(BattleEntity* attacker, BattleEntity* target, float abilityRadius);
    /// Magic damage of a fixed amount, with crit.
    void DealFixedDamage(BattleEntity* attacker, BattleEntity* target, float damage);
    void Heal(BattleEntity* target, float healPower);

    /// Entity, change (damage negative, healing positive, truncated toward zero), critical hit.
    Engine::Event<EntityRef, int, bool>& OnUnitHitPointsChangedEvent() { return onUnitHitPointsChanged; }
    Engine::Event<EntityRef>& OnUnitDodgeEvent() { return onUnitDodge; }

    static float GetPhysicalNormalDamage(const EntityDefence* defence, float rawDamage);
    static float GetPhysicalLethalDamage(const EntityDefence* defence, float rawDamage);
    static float GetMagicNormalDamage(const EntityDefence* defence, float rawDamage);
    /// 1 when the resistance is negative, else 1 − min(resistance, 1).
    static float ResistanceFactor(float resistance);
    /// Truncated toward zero, held inside the int range.
    static int ChangeValue(float amount);

private:
    /// The damage that reached the hit points.
    float DealDamage(BattleEntity* attacker, BattleEntity* target, Balance::DamageType damageType,
                     float rawDamage);
    void DamageTarget(BattleEntity* attacker, BattleEntity* damageTarget);
    void TryDealDoubleAttack(BattleEntity* attacker, BattleEntity* target);
    bool TargetTryDodge(BattleEntity* target);
    std::vector<BattleEntity*> FindTargets(BattleEntity* target, float aoeRadius) const;
    void MakeEffect(const std::string& effectTemplate, BattleEntity& at);

    Engine::DI::Container* container;
    BattleEntityController* entities;
    Engine::Event<EntityRef, int, bool> onUnitHitPointsChanged;
    Engine::Event<EntityRef> onUnitDodge;
};

} // namespace Game::Battle
