#pragma once

#include "engine/core/Component.h"
#include "engine/core/math/Color.h"

#include <string>

namespace Game::Battle {
class BattleEntity;
}

namespace Game::Merge {

class MergeGridUnitsController;

/// What a merge looks like on the board: a ring of light spreads over the ground from the new unit and a
/// burst flashes over it while the new unit pops up from a smaller size. Everything it makes goes away
/// by itself after `duration` seconds.
class MergeBurstView : public Engine::Component {
public:
    std::string ringSprite = "effects/merge_ring";
    std::string burstSprite = "effects/merge_burst";
    Engine::Color color = Engine::Color::FromRgb(0xFFE27A);
    float duration = 0.5f;
    float ringStartSize = 0.6f; ///< World units.
    float ringEndSize = 3.2f;
    float burstSize = 2.4f;
    float popStartScale = 0.55f; ///< The new unit's model grows from this scale back to its own.

    ~MergeBurstView() override;

    void Inject(Engine::DI::Container& container) override;

    /// Plays the burst at `unit`.
    void PlayAt(Battle::BattleEntity& unit);

protected:
    void OnDestroy() override;

private:
    void OnUnitsMerged(Battle::BattleEntity* const& unit);
    void StopListening();

    MergeGridUnitsController* units = nullptr;
};

} // namespace Game::Merge
