#pragma once

#include "buffs/controller/ChainLightningBuffController.h"
#include "engine/core/Component.h"

#include <optional>

namespace Game::Battle {

class BattleEntity;

/// The ChainLightning buff on a unit: every StrikeFrequency hits and casts it fires a lightning arc at
/// its current target that jumps to further opponents.
class EntityChainLightningViewController : public Engine::Component {
public:
    using Params = Buffs::ChainLightningBuffController::ChainLightningBuffParams;

    void SetParams(const Params& params, Engine::DI::Container& container);
    /// One more hit or cast towards the next strike.
    void UpdateCounter() { ++lightningCounter; }
    int LightningCounter() const { return lightningCounter; }

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    void Strike(BattleEntity* target);

    BattleEntity* entity = nullptr;
    int lightningCounter = 0;
    Engine::DI::Container* objectResolver = nullptr;
    std::optional<Params> param;
};

} // namespace Game::Battle
