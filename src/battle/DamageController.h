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

namespace Game::Battle::ViewController {
class BattleEntity;
class EntityDefence;
} // namespace Game::Battle::ViewController

namespace Game::Battle::Controller {

class BattleEntityController;

/// Turns attacks, abilities and buff effects into changes of hit points: the formula by damage type,
/// critical hits, dodges, double attacks, life steal, area damage and healing. Every change is announced
/// before it happens, for the floating numbers.
class DamageController {
public:
    static constexpr float PhysicalLethalDamageMultiplier = 1.5f;
    static constexpr float DoubleAttackDelay = 0.15f;

    using EntityRef = Engine::Ref<ViewController::BattleEntity>;

    explicit DamageController(Engine::DI::Container& container);
    /// Cancels the repeated hits still waiting.
    ~DamageController();
    DamageController(const DamageController&) = delete;
    DamageController& operator=(const DamageController&) = delete;

    /// A regular hit, with splash, dodge, crit, double attack and life steal.
    void DealAttackDamage(ViewController::BattleEntity* attacker, ViewController::BattleEntity* target);
    /// Magic damage of the attacker's ability power to the target, or to its side within the radius.
    void DealAbilityDamage(ViewController::BattleEntity* attacker, ViewController::BattleEntity* target,
                           float abilityRadius);
    /// Magic damage of a fixed amount, with crit.
    void DealFixedDamage(ViewController::BattleEntity* attacker, ViewController::BattleEntity* target,
                         float damage);
    void Heal(ViewController::BattleEntity* target, float healPower);

    /// Entity, change (damage negative, healing positive, truncated toward zero), critical hit.
    Engine::Event<EntityRef, int, bool>& OnUnitHitPointsChangedEvent() { return onUnitHitPointsChanged; }
    Engine::Event<EntityRef>& OnUnitDodgeEvent() { return onUnitDodge; }

    static float GetPhysicalNormalDamage(const ViewController::EntityDefence* defence, float rawDamage);
    static float GetPhysicalLethalDamage(const ViewController::EntityDefence* defence, float rawDamage);
    static float GetMagicNormalDamage(const ViewController::EntityDefence* defence, float rawDamage);
    /// 1 when the resistance is negative, else 1 − min(resistance, 1).
    static float ResistanceFactor(float resistance);
    /// Truncated toward zero, held inside the int range.
    static int ChangeValue(float amount);

private:
    /// The damage that reached the hit points.
    float DealDamage(ViewController::BattleEntity* attacker, ViewController::BattleEntity* target,
                     ::Core::Balance::DamageType damageType, float rawDamage);
    void DamageTarget(ViewController::BattleEntity* attacker, ViewController::BattleEntity* damageTarget);
    void TryDealDoubleAttack(ViewController::BattleEntity* attacker, ViewController::BattleEntity* target);
    bool TargetTryDodge(ViewController::BattleEntity* target);
    std::vector<ViewController::BattleEntity*> FindTargets(ViewController::BattleEntity* target,
                                                           float aoeRadius) const;
    void MakeEffect(const std::string& effectTemplate, ViewController::BattleEntity& at);

    Engine::DI::Container* container;
    BattleEntityController* entities;
    Engine::Event<EntityRef, int, bool> onUnitHitPointsChanged;
    Engine::Event<EntityRef> onUnitDodge;
};

} // namespace Game::Battle::Controller
