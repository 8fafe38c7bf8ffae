/*
 * Shows the wave number and how much of the current wave is beaten. Two sources feed it: the wave
 * controller's value drives the wave label, while the battle controller's events drive the enemies
 * label and the bar. Inject connects both and records in hasWaves whether the location has waves
 * at all, which later state changes consult to keep the panel off.
 */
#include "location/battlescreen/WavesProgressPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/text/NumberFormat.h"
#include "engine/di/Container.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "localization/Localizator.h"
#include "localization/TextKeys.h"
#include "location/battlescreen/IBattleScreenController.h"
#include "location/waves/IWaveController.h"

namespace Game::Location::BattleScreen {

WavesProgressPanel::~WavesProgressPanel() {
    subscriptions.Clear();
}

void WavesProgressPanel::Inject(Engine::DI::Container& container) {
    HideablePanel::Inject(container);
    // Dropping the earlier subscriptions first keeps a repeated Inject from handling an event
    // twice.
    subscriptions.Clear();
    waveController = &container.Resolve<Waves::IWaveController>();
    battle = &container.Resolve<IBattleScreenController>();
    wavesCount = static_cast<float>(waveController->GetWavesCount());
    hasWaves = wavesCount > 0.0f;
    // Unlike an early return, this still lets the subscriptions below be made, and the handlers
    // then update a hidden panel.
    if (!hasWaves) {
        gameObject().SetActive(false);
    }
    subscriptions.Follow<int>(waveController->Wave(), {this, &WavesProgressPanel::OnWaveChanged});
    subscriptions.Add(battle->OnEnemiesChangedEvent(), {this, &WavesProgressPanel::OnEnemiesChanged});
    subscriptions.Add(battle->OnBattleStartEvent(), {this, &WavesProgressPanel::OnBattleStart});
}

// The fill is the fallen share: 3 alive out of 10 spawned gives 1 - 0.3 = 0.7, and none alive
// gives 1. The guard also prevents a division by zero.
float WavesProgressPanel::EnemiesProgress(int alive, int spawned) {
    if (spawned <= 0) {
        return 0.0f;
    }
    return 1.0f - static_cast<float>(alive) / static_cast<float>(spawned);
}

void WavesProgressPanel::OnDestroy() {
    HideablePanel::OnDestroy();
    subscriptions.Clear();
}

// Holds the panel off through state changes when there are no waves; otherwise it changes nothing.
void WavesProgressPanel::OnLocationStateChanged(const Progress::LocationState& /*state*/) {
    if (!hasWaves) {
        gameObject().SetActive(false);
    }
}

void WavesProgressPanel::OnWaveChanged(const int& wave) {
    if (Engine::UI::Text* label = wavesLabel.Get()) {
        // The value counts from zero, so 1 is shown as wave 2. The total is stored as a float and
        // is therefore turned into text separately.
        label->text = Localization::Localizator::Format(Localization::TextKeys::BattleWaveCounter,
                                                        {wave + 1, Engine::Text::FormatFloat(wavesCount)});
    }
}

void WavesProgressPanel::OnEnemiesChanged(const int& alive, const int& spawned) {
    if (Engine::UI::Text* label = enemiesLabel.Get()) {
        label->text =
            Localization::Localizator::Format(Localization::TextKeys::BattleEnemiesCounter, {alive, spawned});
    }
    if (Engine::UI::Image* bar = waveProgress.Get()) {
        bar->fillAmount = EnemiesProgress(alive, spawned);
    }
}

void WavesProgressPanel::OnBattleStart() {
    // The start event carries no numbers, so the counts are read from the controller and take the
    // same path as a change.
    OnEnemiesChanged(battle->EnemyCount(), battle->SpawnedEnemyCount());
}

} // namespace Game::Location::BattleScreen
