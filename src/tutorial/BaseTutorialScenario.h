#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "location/battlescreen/EventSubscriptions.h"

namespace Game::UI {
class ButtonView;
}
namespace Game::Location::Spawn {
class SpawnUnitsPanel;
}
namespace Game::Location::Waves {
class BattleController;
}
namespace Game::Merge {
class MergeGridViewController;
}

namespace Game::Tutorial {

/// One scripted lesson of the tutorial: it waits until its moment comes, then points at what to do and
/// keeps the start button disabled until the player did it. Scenarios count the units standing on the
/// board's cells (the board view's count): the spawn panel's counter also counts the three units waiting
/// in the shop.
class BaseTutorialScenario : public Engine::Component {
public:
    int id = 0;
    Engine::Ref<UI::ButtonView> battleButton;
    Engine::Ref<Location::Spawn::SpawnUnitsPanel> spawnUnitsPanel;

    Engine::Event<int> OnTutorialStartedEvent;
    Engine::Event<int> OnTutorialFinishedEvent;

    int Id() const { return id; }
    bool IsRunning() const { return isRunning; }
    /// Finished once; it does not come back in this scene.
    bool IsFinished() const { return isFinished; }

    void Inject(Engine::DI::Container& container) override;

    /// Starts the scenario when its moment has come, or waits for it.
    virtual void TryToShowTutorial() = 0;
    /// Raises the started event and shows the first step.
    void StartTutorial();
    /// Ends the scenario once: its own clean-up, the finished event, then the event's listeners go.
    void FinishTutorial();
    /// Adds a listener to the finished event.
    void Init(const Engine::Listener<int>& finishedListener);

protected:
    virtual bool CanStartTutorial() = 0;
    virtual void ShowFirstTutorialStep() = 0;
    virtual void OnFinishTutorialHandler() = 0;

    void OnDestroy() override;

    /// Disabled look and not clickable.
    void DisableBattleButton();
    /// Whether the start button follows the battle's readiness by itself.
    void SetAutoEnableBattleButton(bool autoEnable);
    /// The start button follows the battle's readiness again, and shows it at once: enabled exactly when
    /// units stand on the board.
    void ReleaseBattleButton();
    /// Whether a call from what the scenario waited for still counts: an event calls every listener it had
    /// when its raise began, also one removed meanwhile, so a late call may arrive after the moment came.
    bool IsWaiting() const { return !isRunning && !isFinished; }
    /// Units standing on unlocked board cells, the shop left out.
    int UnitsOnBoard() const;
    bool IsPanelInited() const;
    bool IsWaveInProgress() const;

    Location::Waves::BattleController* battleController = nullptr;
    Merge::MergeGridViewController* board = nullptr;
    /// What the scenario listens to while it waits for its moment.
    Location::BattleScreen::EventSubscriptions waiting;
    /// What it listens to while it runs.
    Location::BattleScreen::EventSubscriptions running;

private:
    bool isRunning = false;
    bool isFinished = false;
};

} // namespace Game::Tutorial
