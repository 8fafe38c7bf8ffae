#pragma once

#include "buffs/controller/BerserkBuffController.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <optional>

namespace Game::Battle {

class BattleEntity;
class EntityBerserkEffectViewController;

/// The Berserk buff on a unit: calm for Cooldown seconds, then a rage that speeds up attacks and
/// abilities, over and over.
class EntityBerserkViewController : public Engine::Component {
public:
    static constexpr const char* TemplateName = "BerserkFX";
    using Params = Buffs::BerserkBuffController::BerserkBuffParams;
    enum class State : int { Cooldown = 0, Buff = 1 };

    /// The first rage begins one calm period from now.
    void SetParams(const Params& params);
    /// SpeedMultiplier during a rage, else 1.
    float BuffMultiplier() const { return param && state == State::Buff ? param->SpeedMultiplier : 1.0f; }
    State CurrentState() const { return state; }

protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

private:
    void ActivateBuff();
    void DeactivateBuff();

    std::optional<Params> param;
    Engine::Ref<EntityBerserkEffectViewController> effect;
    State state = State::Cooldown;
    BattleEntity* entity = nullptr;
    float nextRechargeTime = 0.0f;
};

} // namespace Game::Battle
