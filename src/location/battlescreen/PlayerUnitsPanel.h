#pragma once

#include "engine/core/Ref.h"
#include "location/battlescreen/EventSubscriptions.h"
#include "progress/HideablePanel.h"

namespace Engine::UI {
class Image;
class Text;
} // namespace Engine::UI
namespace Game::UI {
class ScaleTween;
}

namespace Game::Location::BattleScreen {

class IBattleScreenController;

/// The units' total health during a wave: the sum of their hit points, with a bar of that sum against
/// the sum at the wave's start. The number pops each time it changes.
class PlayerUnitsPanel : public Progress::HideablePanel {
public:
    /// The pop of the number: from this scale back to 1 in this time (`hpAmountPop`'s values).
    static constexpr float PopScale = 1.5f;
    static constexpr float PopDuration = 0.5f;

    Engine::Ref<Engine::UI::Text> hpAmountLabel;
    Engine::Ref<UI::ScaleTween> hpAmountPop;
    Engine::Ref<Engine::UI::Image> waveProgress;
    float startHP = 0.0f;

    ~PlayerUnitsPanel() override;

    void Inject(Engine::DI::Container& container) override;

protected:
    void OnDestroy() override;

private:
    void OnBattleStart();
    void Refresh();

    IBattleScreenController* battle = nullptr;
    EventSubscriptions subscriptions;
};

} // namespace Game::Location::BattleScreen
