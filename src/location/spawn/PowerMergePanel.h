#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "progress/LocationState.h"

#include <memory>
#include <vector>

namespace Game::Balance {
class BattleEntitiesInfo;
}
namespace Engine::UI {
class Text;
}
namespace Game::Battle {
class BattleEntity;
}
namespace Game::Merge {
class MergeGridViewController;
}
namespace Game::Reactive {
template <class T>
class ReactiveValue;
}

namespace Game::UI {
class ScaleTween;
}

namespace Game::Location::Spawn {

/// The summed power of the units on the board, shown while the player prepares a wave. Each change
/// flashes the label green (stronger) or red (weaker or equal) and pops it up.
class PowerMergePanel : public Engine::Component {
public:
    static constexpr float ColorDuration = 1.0f;
    /// The pop of the label: from this scale back to 1 in this time (`powerPop`'s values).
    static constexpr float PopScale = 1.5f;
    static constexpr float PopDuration = 0.5f;

    Engine::Ref<Engine::UI::Text> powerLabel;
    Engine::Ref<UI::ScaleTween> powerPop;

    ~PowerMergePanel() override;

    void Inject(Engine::DI::Container& container) override;

    /// The last sum shown.
    float Power() const { return powerOld; }
    void Recompute();

protected:
    void OnDestroy() override;

private:
    using BattleEntity = Battle::BattleEntity;

    void OnLocationStateHandler(const Progress::LocationState& state);
    void OnBoardChanged(BattleEntity* const& entity);
    void StopListening();

    Engine::Ref<Merge::MergeGridViewController> board;
    const Balance::BattleEntitiesInfo* entitiesInfo = nullptr;
    std::shared_ptr<Reactive::ReactiveValue<Progress::LocationState>> locationState;
    std::vector<const BattleEntity*> units; ///< scratch list of one recompute
    float powerOld = 0.0f;
};

} // namespace Game::Location::Spawn
