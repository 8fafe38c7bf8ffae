#pragma once

#include "engine/core/Ref.h"
#include "location/battlescreen/EventSubscriptions.h"
#include "progress/HideablePanel.h"

namespace Engine::UI {
class Image;
class Text;
} // namespace Engine::UI
namespace Game::Location::Waves {
class IWaveController;
}

namespace Game::Location::BattleScreen {

class IBattleScreenController;

/// The wave counter: "wave 2/5", the enemies still alive out of those spawned, and a bar that fills as
/// they fall. Shown in its configured phase; a location without waves hides it.
class WavesProgressPanel : public Progress::HideablePanel {
public:
    Engine::Ref<Engine::UI::Text> wavesLabel;
    Engine::Ref<Engine::UI::Text> enemiesLabel;
    Engine::Ref<Engine::UI::Image> waveProgress;
    float wavesCount = 0.0f;

    ~WavesProgressPanel() override;

    void Inject(Engine::DI::Container& container) override;

    /// The bar's fill; with no enemy spawned (the wave's end removes them all) the bar is empty.
    static float EnemiesProgress(int alive, int spawned);

protected:
    void OnDestroy() override;
    void OnLocationStateChanged(const Progress::LocationState& state) override;

private:
    void OnWaveChanged(const int& wave);
    void OnEnemiesChanged(const int& alive, const int& spawned);
    void OnBattleStart();

    Waves::IWaveController* waveController = nullptr;
    IBattleScreenController* battle = nullptr;
    bool hasWaves = true;
    EventSubscriptions subscriptions;
};

} // namespace Game::Location::BattleScreen
