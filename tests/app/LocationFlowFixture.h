/*
 * Gives the location flow tests a small game to run in: a storage with four record slots, a wave
 * table, a recorder for mission reports and three registered scenes. A test usually fills the
 * records with PlayIntoLocation, loads the scene with EnterLocation, calls the returned controller
 * and compares records, reports and the active scene. Storage, balance and recorder belong to the
 * fixture and outlive a scene, while the controller is built anew at each load. A scene change
 * takes effect when a frame runs.
 */
#pragma once

#include "TempDataFolder.h"
#include "app/MainController.h"
#include "balance/BalanceContainer.h"
#include "balance/BattleWavesInfo.h"
#include "battle/BattleSlot.h"
#include "economy/EconomySlot.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/di/SceneScope.h"
#include "merge/MergeSlot.h"
#include "persistence/LocalDistributor.h"
#include "persistence/Storage.h"
#include "progress/ProgressSlot.h"
#include "services/analytics/ILocationAnalytics.h"
#include "support/LogCapture.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace FlowTests {

/// Records the mission reports as "started 2" / "completed 1".
class AnalyticsRecorder final : public Game::Services::ILocationAnalytics {
public:
    void LogLocationStarted(int locationId) override {
        reports.push_back("started " + std::to_string(locationId));
    }
    void LogLocationCompleted(int locationId) override {
        reports.push_back("completed " + std::to_string(locationId));
    }

    // One list holds both kinds of report, so a test can check their order too: finishing location
    // 2 and moving on gives "completed 2" and then "started 3".
    std::vector<std::string> reports;
};

/// A runtime with a storage over a temporary data folder, a wave table of `LocationCount` locations, and
/// three scenes: "Location_1" (a MainController and whatever `populateLocation` adds, in a scope that holds
/// the storage, the balance and the analytics recorder), and empty "Menu" and "SceneLoader" scenes.
class LocationFlowFixture : public ::testing::Test {
protected:
    static constexpr float FrameSeconds = 1.0f / 60.0f;
    static constexpr int LocationCount = 3;

    LocationFlowFixture() {
        auto initializer = storage->InitBegin();
        initializer.AddSlot<Game::Economy::EconomySlot>()
            .AddSlot<Game::Merge::MergeSlot>()
            .AddSlot<Game::Battle::BattleSlot>()
            .AddSlot<Game::Progress::ProgressSlot>()
            .AddDistributor(std::make_unique<Game::Persistence::LocalDistributor>(1.0f, ".slot"));
        initializer.InitEnd();

        auto waves = std::make_shared<Game::Balance::BattleWavesInfo>();
        std::string rows = "Location\tWave\tCollection\tLevel\tCount\n";
        // One row with wave 1 for each location, so the table ends at location 3 and a test can
        // stand at its first or last entry.
        for (int location = 1; location <= LocationCount; ++location) {
            rows += std::to_string(location) + "\t1\tSpider\t1\t2\n";
        }
        waves->LoadStoredRows(rows, "waves.tsv", nullptr);
        balance->tables = {waves};

        Engine::SceneManager& scenes = runtime.sceneManager();
        // The closure runs whenever the scene is loaded, not here, so a test may still set
        // populateLocation or change the balance before it calls EnterLocation.
        scenes.RegisterScene("Location_1", [this](Engine::Scene& scene) { BuildLocation(scene); });
        scenes.RegisterScene("Menu", [](Engine::Scene&) {});
        scenes.RegisterScene("SceneLoader", [](Engine::Scene&) {});
    }

    // Fails a test that logged an error even if its own checks passed. It runs before the members
    // are destroyed, so messages from the runtime's destruction are not looked at.
    void TearDown() override {
        for (const Engine::LogEntry& entry : log.entries) {
            EXPECT_NE(entry.type, Engine::LogType::Error) << entry.message;
        }
    }

    Game::Progress::ProgressSlot& Progress() { return *storage->Get<Game::Progress::ProgressSlot>(); }
    Game::Economy::EconomySlot& Economy() { return *storage->Get<Game::Economy::EconomySlot>(); }
    Game::Merge::MergeSlot& Board() { return *storage->Get<Game::Merge::MergeSlot>(); }
    Game::Battle::BattleSlot& Battle() { return *storage->Get<Game::Battle::BattleSlot>(); }

    /// Loads `scene` and runs the frame that carries the load out.
    void Load(const std::string& scene) {
        runtime.sceneManager().LoadScene(scene);
        runtime.Step(FrameSeconds);
    }
    void Frames(int count) { runtime.StepFrames(count, FrameSeconds); }
    std::string ActiveScene() { return runtime.sceneManager().activeScene().name(); }

    /// The location scene's flow controller, after loading the scene.
    Game::App::MainController& EnterLocation() {
        Load("Location_1");
        auto* controller = runtime.sceneManager().activeScene().FindObjectOfType<Game::App::MainController>();
        // A throw stops the test here, which ASSERT_NE could not do in a function that returns a
        // value. The reference returned below belongs to the loaded scene and must not be used
        // after another load.
        if (controller == nullptr) {
            throw std::logic_error("the location scene has no MainController");
        }
        return *controller;
    }

    /// A location run in progress: wave 2 of `location` with resources, a board and a battle record.
    void PlayIntoLocation(int location) {
        // SetLocation comes before the increment because the wave has to start over: the button
        // test calls this again after a run left at wave 1 and still expects 1, not 2. Waves count
        // from zero, so the value 1 is the second wave.
        Progress().SetLocation(location);
        Progress().IncCurrentWave();
        Progress().IncWaveAttempts();
        Progress().SetMaxLocation(location);
        Progress().SetMaxWave(1);
        Progress().AddStarBuffer(3);
        Economy().SetResource("star", 40);
        Economy().SetResource("coin", 250);
        Economy().SetResource("gem", 5);
        Board().ResetData(false);
        Battle().ResetData(false);
        Board().Entities.Add(std::make_shared<Game::Merge::MergeEntityState>("Spider", 1, 0, 0));
        Battle().AddCollection("Spider", 2);
    }

    // Matches the amounts set by PlayIntoLocation, so a test has to call that first: star stays
    // 40, while coin goes from 250 and gem from 5 to 0.
    void ExpectLocationRecordsCleared() {
        EXPECT_DOUBLE_EQ(Economy().GetResource("star"), 40) << "stars stay with the player";
        EXPECT_DOUBLE_EQ(Economy().GetResource("coin"), 0);
        EXPECT_DOUBLE_EQ(Economy().GetResource("gem"), 0);
        EXPECT_EQ(Board().Entities.Count(), 0);
        EXPECT_TRUE(Battle().CollectionDataList.empty());
    }

    /// Objects the location scene gets besides its MainController, built before the scope.
    std::function<void(Engine::Scene&)> populateLocation;

    // Declared before the runtime and the storage, so it is built before them and destroyed after
    // them.
    StartupTests::TempDataFolder data;
    TestSupport::LogCapture log;
    Engine::Runtime runtime;
    std::shared_ptr<Game::Persistence::Storage> storage = std::make_shared<Game::Persistence::Storage>();
    std::shared_ptr<Game::Balance::BalanceContainer> balance =
        std::make_shared<Game::Balance::BalanceContainer>();
    std::shared_ptr<AnalyticsRecorder> analytics = std::make_shared<AnalyticsRecorder>();

private:
    void BuildLocation(Engine::Scene& scene) {
        scene.CreateGameObject("MainController").AddComponent<Game::App::MainController>();
        if (populateLocation) {
            populateLocation(scene);
        }
        Engine::DI::SceneScope::Build(scene, nullptr, [this](Engine::DI::ContainerBuilder& builder) {
            builder.RegisterInstance(storage).AsSelf();
            builder.RegisterInstance(balance).AsSelf();
            builder.RegisterInstance(analytics).As<Game::Services::ILocationAnalytics>();
        });
    }
};

} // namespace FlowTests
