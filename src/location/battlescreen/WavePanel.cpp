/*
 * Draws progress through the location's waves as a growing line and a row of marks. Inject reads
 * the wave count, measures the line, builds the marks and only then follows the wave value; after
 * that OnWaveChanged does the updating. The measuring has to come before the first update, because
 * OnWaveChanged resizes the same line that was measured.
 */
#include "location/battlescreen/WavePanel.h"

#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "location/battlescreen/UIElementCopy.h"
#include "location/waves/IWaveController.h"

namespace Game::Location::BattleScreen {

WavePanel::~WavePanel() {
    subscriptions.Clear();
}

void WavePanel::Inject(Engine::DI::Container& container) {
    subscriptions.Clear();
    waveController = &container.Resolve<Waves::IWaveController>();
    wavesCount = static_cast<float>(waveController->GetWavesCount());
    // No waves means no marks and no subscription either; this also keeps zero out of the later
    // arithmetic.
    if (wavesCount <= 0.0f) {
        gameObject().SetActive(false);
        return;
    }
    if (const Engine::UI::RectTransform* line = completeLine.Get()) {
        completeLineMaxWidth = line->rect().width;
    }
    CreateMarks();
    subscriptions.Follow<int>(waveController->Wave(), {this, &WavePanel::OnWaveChanged});
}

float WavePanel::CompleteLineWidth(int wave) const {
    if (wave < 1) {
        return 0.0f;
    }
    // A single wave would make the divisor below zero, so winning it fills the line at once.
    if (wavesCount <= 1.0f) {
        return completeLineMaxWidth;
    }
    // The first won wave only reaches the first mark, at width 0. With 5 waves and a width of 400,
    // wave 3 gives 400 * 2 / 4 = 200 and wave 5 gives the full 400.
    return completeLineMaxWidth * static_cast<float>(wave - 1) / (wavesCount - 1.0f);
}

void WavePanel::OnDestroy() {
    subscriptions.Clear();
}

void WavePanel::CreateMarks() {
    waveMarks.clear();
    const Engine::UI::Image* first = waveMark.Get();
    if (first == nullptr) {
        return;
    }
    waveMarks.emplace_back(waveMark);
    Engine::Transform* container = waveMarksContainer.Get();
    if (container == nullptr) {
        container = first->transform().parent();
    }
    if (container == nullptr) {
        return;
    }
    // The template already stands as mark 0, so 5 waves add copies for k = 1, 2 and 3, four marks
    // in all; one or two waves add none.
    for (int k = 1; static_cast<float>(k) < wavesCount - 1.0f; ++k) {
        waveMarks.emplace_back(&UIElementCopy::CopyImage(*first, *container));
    }
}

void WavePanel::OnWaveChanged(const int& wave) {
    if (Engine::UI::RectTransform* line = completeLine.Get()) {
        line->SetSizeWithCurrentAnchors(Engine::UI::RectTransform::Axis::Horizontal, CompleteLineWidth(wave));
    }
    for (std::size_t i = 0; i < waveMarks.size(); ++i) {
        if (Engine::UI::Image* mark = waveMarks[i].Get()) {
            // With wave at 2, marks 0 and 1 get the success picture and the others the empty one.
            mark->sprite = static_cast<int>(i) < wave ? waveMarkSuccessSprite : waveMarkEmptySprite;
        }
    }
}

} // namespace Game::Location::BattleScreen
