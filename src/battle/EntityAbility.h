#pragma once

#include "balance/BattleAbilityType.h"
#include "balance/BattleEntityInfo.h"
#include "engine/core/Component.h"

#include <string>

namespace Game::Battle {
class BattleEntityController;
class DamageController;

class BattleEntity;

/// The special ability of an entity (explode, heal or backstab) with its own cooldown. An ability that
/// finds no valid target is tried again on the next frame.
class EntityAbility : public Engine::Component {
public:
    void Inject(Engine::DI::Container& container) override;
    void Init(const Balance::BattleEntityInfo& info);

    Balance::BattleAbilityType AbilityType() const { return abilityType; }
    float AbilityPower() const { return abilityPower; }
    float AbilityRadius() const { return abilityRadius; }
    float AbilityCastRange() const { return abilityCastRange; }
    /// The row's cooldown shrunk by upgrades and divided by berserk and CastSpeed.
    float AbilityCooldown() const;
    const std::string& VampirismEffect() const { return vampirismEffect; }
    const std::string& DodgeEffect() const { return dodgeEffect; }

    void TryUseAbility();
    bool TryUseExplodeAbility();
    bool TryUseHealAbility();
    bool TryUseBackstabAbility();

    Balance::BattleAbilityType abilityType = Balance::BattleAbilityType::None;
    float abilityPower = 0.0f;
    float abilityCooldown = 0.0f;
    float abilityRadius = 0.0f;
    float abilityCastRange = 0.0f;
    /// Template names of SpellEffect copies; empty for none.
    std::string explodeEffect;
    std::string healEffect;
    std::string backstabEffect;
    std::string vampirismEffect;
    std::string dodgeEffect;

protected:
    void Awake() override;

private:
    void MakeEffect(const std::string& effectTemplate, const Engine::Transform& at);
    void CountForChainLightning();

    float nextAbilityUsageTime = 0.0f;
    BattleEntity* entity = nullptr;
    Engine::DI::Container* container = nullptr;
    DamageController* damage = nullptr;
    BattleEntityController* entities = nullptr;
};

} // namespace Game::Battle
