#pragma once

#include "buffs/controller/ShieldBuffController.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <optional>

namespace Game::Battle {

class BattleEntity;
class EntityShieldAnimatorViewController;

/// The Shield buff on a unit: a capacity of a share of the maximum hit points that absorbs damage and
/// is refilled every RechargeCooldown seconds. Without its "ShieldFX" visual the shield does nothing.
class EntityShieldViewController : public Engine::Component {
public:
    static constexpr const char* TemplateName = "ShieldFX";
    using Params = Buffs::ShieldBuffController::ShieldBuffParams;

    void SetParams(const Params& params) { param = params; }
    /// The damage left after the target's shield; the whole damage without a shield component.
    static float TryDealDamageToShield(BattleEntity* target, float damage);
    float DealDamageToShield(float amount);

    bool IsShieldActive() const { return isShieldActive; }
    float CurrentShieldCapacity() const { return currentShieldCapacity; }

protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

private:
    void TrySetActiveShield(bool isActive);
    void ActivateShield();

    bool isShieldActive = false;
    float currentShieldCapacity = 0.0f;
    std::optional<Params> param;
    Engine::Ref<EntityShieldAnimatorViewController> shield;
    BattleEntity* entity = nullptr;
    float nextRechargeTime = 0.0f;
};

} // namespace Game::Battle
