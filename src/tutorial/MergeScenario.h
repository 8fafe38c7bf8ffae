#pragma once

#include "tutorial/BaseTutorialScenario.h"

namespace Game::Persistence {
class Storage;
}
namespace Game::Location::Limits {
class WarriorsLimitsPopup;
}
namespace Game::Merge {
class MergeDragViewController;
}
namespace Game::UI {
class TooltipView;
}

namespace Game::Tutorial {

/// The second lesson: once exactly two units stand on the board (no wave running, the unit limits closed),
/// a bubble asks the player to merge them, until a merge happened. A player who merged before ends it at
/// once. The start button stays disabled from the moment the lesson waits for its two units.
class MergeScenario : public BaseTutorialScenario {
public:
    static constexpr int UnitsToMerge = 2;

    Engine::Ref<Location::Limits::WarriorsLimitsPopup> warriorsLimitsPopup;
    Engine::Ref<UI::TooltipView> tooltipView;
    /// The drag view whose merges end the lesson; without one, two units becoming one do.
    Engine::Ref<Merge::MergeDragViewController> mergeDragViewController;

    void Inject(Engine::DI::Container& container) override;
    void TryToShowTutorial() override;

protected:
    bool CanStartTutorial() override;
    void ShowFirstTutorialStep() override;
    void OnFinishTutorialHandler() override;

private:
    void Retry();
    void OnWaveInProgressChanged(const bool& inProgress);
    void OnPopupActivityChanged(const bool& isActive);
    void OnUnitsCountChanged(const int& count);
    void OnMerged();

    Persistence::Storage* storage = nullptr;
};

} // namespace Game::Tutorial
