/*
 * Runs a TutorialController over three fake scenarios and a real TutorialSlot, and checks which
 * step is tried, what the slot records and which events are raised. The fixture prepares the
 * storage, registers it in a scope, injects the controller from that scope and then hands it
 * scenarios with the ids 0 to 2. Tests change the slot or the scenarios before calling Init(), so
 * the controller meets them as it would meet a loaded record. From there finishing a scenario
 * moves the slot's step on, and the controller tries the scenario with the next id.
 */
#include "tutorial/TutorialController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/di/RootScope.h"
#include "merge/drag/MergeDragViewController.h"
#include "persistence/LocalDistributor.h"
#include "persistence/Storage.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "tutorial/BaseTutorialScenario.h"
#include "tutorial/TutorialSlot.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using Game::Tutorial::BaseTutorialScenario;
using Game::Tutorial::TutorialController;
using Game::Tutorial::TutorialSlot;

/// A lesson whose moment the test decides: it starts at once when `ready`, else when the test calls
/// Arrive(); the test ends it with FinishTutorial().
class FakeScenario final : public BaseTutorialScenario {
public:
    // The try is counted before the readiness check, so a test can tell a scenario that was never
    // asked from one that was asked and had to wait.
    void TryToShowTutorial() override {
        ++tries;
        if (CanStartTutorial()) {
            StartTutorial();
        }
    }
    // Sets the flag first because the try asks CanStartTutorial(); it also adds one to `tries`.
    void Arrive() {
        ready = true;
        TryToShowTutorial();
    }

    bool ready = true;
    int tries = 0;
    int shown = 0;
    int cleaned = 0;

protected:
    bool CanStartTutorial() override { return ready; }
    void ShowFirstTutorialStep() override { ++shown; }
    void OnFinishTutorialHandler() override { ++cleaned; }
};

class TutorialControllerTest : public ::testing::Test {
protected:
    TutorialControllerTest() {
        auto initializer = storage->InitBegin();
        // Slots and their distributors are added between InitBegin() and InitEnd(); the
        // distributor gets the temporary folder as its path.
        initializer.AddSlot<TutorialSlot>().AddDistributor(
            std::make_unique<Game::Persistence::LocalDistributor>(1.0f, ".slot", folder.path.string()));
        initializer.InitEnd();
        // The controller is injected by hand from this scope, so the storage has to be registered
        // before Inject() runs.
        scope = Engine::DI::RootScope::Build(runtime, [this](Engine::DI::ContainerBuilder& builder) {
            builder.RegisterInstance(storage).AsSelf();
        });
        auto& object = Engine::GameObject::Create("Tutorial");
        controller = &object.AddComponent<TutorialController>();
        controller->Inject(*scope);
        for (int id = 0; id < 3; ++id) {
            auto& scenario =
                Engine::GameObject::Create("Scenario", &object.transform()).AddComponent<FakeScenario>();
            // The slot's step names an id, not a position; here both agree, so scenarios[1] is the
            // scenario of step 1 unless a test changes its id.
            scenario.id = id;
            scenarios.push_back(&scenario);
            controller->scenarios.emplace_back(&scenario);
        }
        // Both listeners write into one list, so a test can check the order of starts and finishes
        // against each other.
        controller->OnTutorialStartedEvent.AddListener(
            [this](const int& id) { events.push_back("started " + std::to_string(id)); });
        controller->OnTutorialFinishedEvent.AddListener(
            [this](const int& id) { events.push_back("finished " + std::to_string(id)); });
    }

    // Gives the live record of the storage, so a test can prepare it before Init() and read it
    // afterwards.
    TutorialSlot& Slot() { return *storage->Get<TutorialSlot>(); }

    // Declared first and so destroyed last, after the storage that was given its path.
    TestSupport::TempFolder folder;
    TestSupport::LogCapture log;
    Engine::Runtime runtime;
    std::shared_ptr<Game::Persistence::Storage> storage = std::make_shared<Game::Persistence::Storage>();
    std::shared_ptr<Engine::DI::Container> scope;
    TutorialController* controller = nullptr;
    std::vector<FakeScenario*> scenarios;
    std::vector<std::string> events;
};

TEST_F(TutorialControllerTest, RunsTheScenariosInOrderAndIsCompletedAfterTheLast) {
    // Holds back the middle scenario, so finishing the first one leaves the controller with
    // nothing running.
    scenarios[1]->ready = false;
    controller->Init();
    EXPECT_EQ(controller->ScenarioId(), 0);
    EXPECT_EQ(scenarios[0]->shown, 1);
    EXPECT_EQ(scenarios[1]->tries, 0) << "only the step the record names is tried";

    // The step goes from 0 to 1 and scenario 1 is asked at once, but it refuses, which leaves the
    // running id at -1 with one try counted.
    scenarios[0]->FinishTutorial();
    EXPECT_EQ(Slot().TutorialStep, 1);
    EXPECT_EQ(controller->ScenarioId(), -1) << "the merge lesson waits for its moment";
    EXPECT_EQ(scenarios[1]->tries, 1);

    scenarios[1]->Arrive();
    EXPECT_EQ(controller->ScenarioId(), 1);
    scenarios[1]->FinishTutorial();
    scenarios[1]->FinishTutorial(); // a second finish does nothing
    EXPECT_EQ(Slot().TutorialStep, 2);
    // Scenario 2 was ready and started by itself when 1 finished. Its finish takes the step from 2
    // to 3, past the last id, and that completes the tutorial.
    scenarios[2]->FinishTutorial();

    EXPECT_EQ(Slot().TutorialStep, 3);
    EXPECT_TRUE(Slot().IsTutorialCompleted);
    EXPECT_TRUE(Slot().IsDirty(0));
    EXPECT_EQ(events, (std::vector<std::string>{"started 0", "finished 0", "started 1", "finished 1",
                                                "started 2", "finished 2"}));
    EXPECT_EQ(scenarios[1]->cleaned, 1) << "a scenario finishes once";
}

TEST_F(TutorialControllerTest, ACompletedTutorialIsNeverShownAgain) {
    // Both the step and the flag say the tutorial is over, so Init() must not even ask a scenario.
    Slot().TutorialStep = 3;
    Slot().IsTutorialCompleted = true;
    controller->Init();
    for (const FakeScenario* scenario : scenarios) {
        EXPECT_EQ(scenario->tries, 0);
    }
    EXPECT_EQ(controller->ScenarioId(), -1);
}

TEST_F(TutorialControllerTest, AStepPastTheLastScenarioCompletesTheTutorialAtInit) {
    // The step is past the last id but the flag is still false, so Init() has to set it, without
    // raising a start or finish event.
    Slot().TutorialStep = 3;
    controller->Init();
    EXPECT_TRUE(Slot().IsTutorialCompleted);
    EXPECT_TRUE(events.empty());
}

TEST_F(TutorialControllerTest, ALeftScenarioIsTriedAgainAtTheNextStart) {
    // A record left at step 1 stands for a player who quit during the second scenario: Init()
    // skips scenario 0 and starts 1.
    Slot().TutorialStep = 1;
    controller->Init();
    EXPECT_EQ(scenarios[0]->tries, 0);
    EXPECT_EQ(controller->ScenarioId(), 1);
    EXPECT_EQ(Slot().TutorialStep, 1) << "starting moves nothing: only a finish does";
}

TEST_F(TutorialControllerTest, WithoutScenariosNothingHappensAndNothingIsCompleted) {
    // With an empty list step 0 is also past the last scenario, yet this must not count as
    // completion.
    controller->scenarios.clear();
    controller->Init();
    EXPECT_FALSE(Slot().IsTutorialCompleted);
    EXPECT_EQ(Slot().TutorialStep, 0);
}

TEST_F(TutorialControllerTest, AMissingStepIsReportedAndWaits) {
    // The ids are now 0, 5 and 2. Step 1 matches none of them, and the scenario at position 1 must
    // not be taken in its place.
    scenarios[1]->id = 5;
    Slot().TutorialStep = 1;
    controller->Init();
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning,
                             "TutorialController: no scenario has the id 1; the tutorial waits here."));
    EXPECT_FALSE(Slot().IsTutorialCompleted);
    EXPECT_EQ(scenarios[1]->tries, 0);
}

TEST_F(TutorialControllerTest, TheFirstMergeAfterInitIsRecordedOnce) {
    auto& drag = Engine::GameObject::Create("Drag").AddComponent<Game::Merge::MergeDragViewController>();
    // Set before Init(), so that the controller already has the drag view when it starts.
    controller->mergeDragViewController = &drag;
    controller->Init();
    EXPECT_FALSE(Slot().isMerged);
    drag.OnMergedEvent.Invoke();
    EXPECT_TRUE(Slot().isMerged);
    // Cleared by hand, because a flag left true would look the same whether or not the second
    // merge was recorded.
    Slot().isMerged = false;
    drag.OnMergedEvent.Invoke();
    EXPECT_FALSE(Slot().isMerged) << "the controller stopped listening after the first merge";
}

} // namespace
