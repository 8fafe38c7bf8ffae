#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "location/battlescreen/EventSubscriptions.h"

#include <string>
#include <vector>

namespace Engine::UI {
class Image;
class RectTransform;
} // namespace Engine::UI
namespace Game::Location::Waves {
class IWaveController;
}

namespace Game::Location::BattleScreen {

/// The wave track: one mark per wave but the last, the marks of won waves in their success picture, and
/// a line that grows from the first mark as waves are won. A location without waves hides the track.
class WavePanel : public Engine::Component {
public:
    Engine::Ref<Engine::UI::RectTransform> completeLine;
    /// The first mark, and the template of the others.
    Engine::Ref<Engine::UI::Image> waveMark;
    Engine::Ref<Engine::Transform> waveMarksContainer;
    std::string waveMarkEmptySprite;
    std::string waveMarkSuccessSprite;
    /// The line's width as laid out, read when the panel is injected.
    float completeLineMaxWidth = 0.0f;
    float wavesCount = 0.0f;
    std::vector<Engine::Ref<Engine::UI::Image>> waveMarks;

    ~WavePanel() override;

    void Inject(Engine::DI::Container& container) override;

    /// The line's width after `wave` won waves.
    float CompleteLineWidth(int wave) const;

protected:
    void OnDestroy() override;

private:
    void CreateMarks();
    void OnWaveChanged(const int& wave);

    Waves::IWaveController* waveController = nullptr;
    EventSubscriptions subscriptions;
};

} // namespace Game::Location::BattleScreen
