#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <vector>

namespace Game::Merge {
class MergeDragViewController;
}
namespace Game::Persistence {
class Storage;
}

namespace Game::Tutorial {

class BaseTutorialScenario;
class TutorialSlot;

/// Runs the tutorial's scenarios in the order of their ids, from the step the tutorial record names, and
/// moves the record on as each one finishes; once the step passes the last id the tutorial is complete
/// and never shown again. It also records the player's first merge, which ends the merge lesson at once.
class TutorialController : public Engine::Component {
public:
    Engine::Ref<Merge::MergeDragViewController> mergeDragViewController;
    /// Ordered by id; ids are consecutive from 0.
    std::vector<Engine::Ref<BaseTutorialScenario>> scenarios;

    Engine::Event<int> OnTutorialStartedEvent;
    Engine::Event<int> OnTutorialFinishedEvent;

    void Inject(Engine::DI::Container& container) override;

    /// Called once by the location flow when the location starts.
    void Init();

    /// The running scenario's id; -1 when none runs.
    int ScenarioId() const { return scenarioId; }

protected:
    void OnDestroy() override;

private:
    void TryStartScenario(int id);
    void OnStartedHandler(const int& id);
    void OnFinishedHandler(const int& id);
    void OnMergedHandler();
    void StopListeningToMerges();

    Persistence::Storage* storage = nullptr;
    TutorialSlot* slot = nullptr;
    int scenarioId = -1;
    bool listensToMerges = false;
};

} // namespace Game::Tutorial
