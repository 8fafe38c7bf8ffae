/*
 * Runs the game's start from the Game scene, through loading the records, to the location scene.
 * Loading a scene is not enough: the start advances as frames are stepped, and the location is
 * active two frames after Game is loaded. The tests then read the outcome from the shared storage,
 * the captured log and the files in the data folder. Two of them also create a Runtime of their
 * own, to show what a later run reads back and what a quit does once a run is over.
 */
#include "app/Initializer.h"

#include "StartupFixture.h"
#include "battle/BattleSlot.h"
#include "economy/EconomySlot.h"
#include "economy/GlobalUpgradesSlot.h"
#include "engine/core/GameObject.h"
#include "merge/MergeSlot.h"
#include "progress/ProgressSlot.h"
#include "tutorial/TutorialSlot.h"

#include <cstddef>
#include <gtest/gtest.h>
#include <optional>

namespace StartupTests {
namespace {

using Engine::LogType;

class InitializerTest : public StartupFixture {
protected:
    // The root is in place before a test body loads its first scene.
    InitializerTest() { CreateRoot(); }

    std::vector<std::string> MessagesStartingWith(const std::string& prefix) const {
        std::vector<std::string> found;
        for (const Engine::LogEntry& entry : log.entries) {
            // Searching backwards from position 0 can match only at the very start, which makes
            // this a prefix test. Matches keep their log order, so a caller can check the sequence
            // too.
            if (entry.message.rfind(prefix, 0) == 0) {
                found.push_back(entry.message);
            }
        }
        return found;
    }
};

TEST_F(InitializerTest, FirstRunGoesFromGameThroughSceneLoaderToTheLocationWithDefaultRecords) {
    Load("Game");
    EXPECT_EQ(ActiveScene(), "Game");
    EXPECT_FALSE(storage->IsInitialized());

    // The local store loads within InitEnd, so the next scene is asked for in the Initializer's own Start.
    Frames(1);
    EXPECT_TRUE(storage->IsInitialized());
    EXPECT_EQ(ActiveScene(), "SceneLoader");

    Frames(1);
    EXPECT_EQ(ActiveScene(), "Location_1");

    ASSERT_NE(storage->Get<Game::Economy::EconomySlot>(), nullptr);
    ASSERT_NE(storage->Get<Game::Merge::MergeSlot>(), nullptr);
    ASSERT_NE(storage->Get<Game::Battle::BattleSlot>(), nullptr);
    ASSERT_NE(storage->Get<Game::Tutorial::TutorialSlot>(), nullptr);
    ASSERT_NE(storage->Get<Game::Economy::GlobalUpgradesSlot>(), nullptr);
    const auto* progress = storage->Get<Game::Progress::ProgressSlot>();
    // The check is fatal because the lines below read through the pointer.
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress->CurrentLocation, 1);
    EXPECT_EQ(progress->CurrentWave->Value(), 0);
    // The location's flow controller reports the first start once the location is up.
    EXPECT_FALSE(progress->IsFirstStart->Value());
    EXPECT_EQ(log.Count(LogType::Error), 0u);
}

TEST_F(InitializerTest, RegistersTheSixRecordsInOrderBeforeTheDistributorStarts) {
    Load("Game");
    Frames(1);

    const std::vector<std::string> expected = {
        "Storage: Registering unique slot: EconomySlot",
        "Storage: Registering unique slot: MergeSlot",
        "Storage: Registering unique slot: BattleSlot",
        "Storage: Registering unique slot: ProgressSlot",
        "Storage: Registering unique slot: TutorialSlot",
        "Storage: Registering unique slot: GlobalUpgradesSlot",
    };
    // The whole list is compared, so a missing, extra or reordered registration fails.
    EXPECT_EQ(MessagesStartingWith("Storage: Registering"), expected);

    // Both positions start at -1 for "not seen", hence the signed type. A distributor line that
    // never appears leaves -1 and stops the test at ASSERT_GE, before the order is compared.
    std::ptrdiff_t lastRegistration = -1;
    std::ptrdiff_t distributorStarted = -1;
    for (std::size_t i = 0; i < log.entries.size(); ++i) {
        const std::string& message = log.entries[i].message;
        if (message.rfind("Storage: Registering unique slot:", 0) == 0) {
            lastRegistration = static_cast<std::ptrdiff_t>(i);
        } else if (message == "Storage: Progress distributing is started for: Primary") {
            distributorStarted = static_cast<std::ptrdiff_t>(i);
        }
    }
    ASSERT_GE(distributorStarted, 0);
    EXPECT_LT(lastRegistration, distributorStarted);
}

TEST_F(InitializerTest, LoadsRecordsSavedByAnEarlierRun) {
    // Three locations, so that a saved location 3 is one the loaded save may stand at.
    auto waves = std::dynamic_pointer_cast<Game::Balance::BattleWavesInfo>(balance->tables.front());
    // The cast gives null if the first balance table is of another type, so the waves table has to
    // stay at the front.
    ASSERT_NE(waves, nullptr);
    waves->LoadStoredRows("Location\tWave\tCollection\tLevel\tCount\n1\t1\tSpider\t1\t1\n2\t1\tSpider\t1\t1\n"
                          "3\t1\tSpider\t1\t1\n",
                          "waves.tsv", nullptr);
    Load("Game");
    Frames(2);
    storage->Get<Game::Progress::ProgressSlot>()->SetLocation(3);
    // Quitting is what saves the changed location; the next line confirms that the file exists
    // before the second run depends on it.
    Engine::Application::Quit();
    ASSERT_TRUE(data.Holds("Progress.slot"));

    // A second run in the same data folder: a new runtime, root scope and storage.
    Engine::Application::ResetQuitRequest();
    Engine::Runtime secondRun;
    Game::Scenes::RegisterAllScenes(secondRun.sceneManager());
    auto secondStorage = std::make_shared<Game::Persistence::Storage>();
    // The balance is shared with the first run, so location 3 exists here too, while the storage
    // is new, so the 3 expected below can come only from the saved record.
    CreateRoot({Game::App::InfoReference::Of(secondStorage), Game::App::InfoReference::Of(balance)});
    secondRun.sceneManager().LoadScene("Game");
    secondRun.StepFrames(3, FrameSeconds);

    EXPECT_EQ(secondRun.sceneManager().activeScene().name(), "Location_1");
    ASSERT_NE(secondStorage->Get<Game::Progress::ProgressSlot>(), nullptr);
    EXPECT_EQ(secondStorage->Get<Game::Progress::ProgressSlot>()->CurrentLocation, 3);
}

TEST_F(InitializerTest, AStorageInitializedAlreadyStopsTheStart) {
    Load("Game");
    Frames(2);
    ASSERT_EQ(ActiveScene(), "Location_1");

    // The same storage object is used again and is still initialized. A normal start needs two
    // frames to reach the location, so staying in Game for three shows a stop and not a delay.
    Load("Game");
    Frames(3);
    EXPECT_EQ(ActiveScene(), "Game");
    EXPECT_TRUE(log.Contains(LogType::Error, "Initializer: Storage is initialized already"));
}

TEST_F(InitializerTest, WaitsForASuccessfulInitialization) {
    Load("Game");
    auto* initializer = runtime.sceneManager().activeScene().FindObjectOfType<Game::App::Initializer>();
    ASSERT_NE(initializer, nullptr);
    initializer->nextScene = "Menu";

    // The callback is called directly and no frame is stepped, so pendingLoad still shows the
    // request itself. A failed initialization must leave it empty.
    initializer->OnStorageInitialized(false);
    EXPECT_FALSE(runtime.sceneManager().pendingLoad().has_value());

    initializer->OnStorageInitialized(true);
    EXPECT_EQ(runtime.sceneManager().pendingLoad(), std::optional<std::string>("Menu"));
}

TEST_F(InitializerTest, QuitWritesEveryDirtyRecordAtOnce) {
    Load("Game");
    Frames(2);
    storage->Get<Game::Progress::ProgressSlot>()->IncBattleCount();
    storage->Get<Game::Economy::EconomySlot>()->SetResource("coin", 25);
    // Far less than one save period has passed: nothing is written before the quit.
    ASSERT_FALSE(data.Holds("Progress.slot"));

    Engine::Application::Quit();

    EXPECT_TRUE(data.Holds("Progress.slot"));
    EXPECT_TRUE(data.Holds("Economy.slot"));
    EXPECT_FALSE(data.Holds("Merge.slot")) << "a record nobody changed is not written";
}

// The run has to end inside the test body, so this test builds its own runtime in an inner block.
// The data folder is declared outside that block and can still be inspected afterwards.
TEST(StorageQuitSaveTest, TheQuitSaveEndsWithTheRun) {
    TempDataFolder data;
    Engine::Application::ResetQuitRequest();
    {
        Engine::Runtime run;
        Game::Scenes::RegisterAllScenes(run.sceneManager());
        auto storage = std::make_shared<Game::Persistence::Storage>();
        Game::Scenes::ProjectRoot::Create(
            {Game::App::InfoReference::Of(storage),
             Game::App::InfoReference::Of(std::make_shared<Game::Balance::BalanceContainer>())});
        run.sceneManager().LoadScene("Game");
        run.StepFrames(3, 1.0f / 60.0f);
        // The change leaves something to save, so a quit that still reached this storage would
        // make Progress.slot appear.
        storage->Get<Game::Progress::ProgressSlot>()->IncBattleCount();
    }
    // The storage is gone with the run; a later quit must not reach it.
    Engine::Application::Quit();
    EXPECT_FALSE(data.Holds("Progress.slot"));
    // The quit request outlives the run, so it is cleared again for the tests that follow.
    Engine::Application::ResetQuitRequest();
}

} // namespace
} // namespace StartupTests
