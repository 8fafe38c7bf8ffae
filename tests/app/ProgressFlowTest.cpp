/*
 * Checks how the end of a location changes the stored progress and when the player leaves for the
 * menu. A test puts a run into the records, enters the scene and calls the controller's handlers
 * directly: done or fail for the end, exit for leaving. The end handlers change the records during
 * the call, while the menu opens one frame after the exit call. One end is accepted per scene
 * load, and one exit after it.
 */
#include "LocationFlowFixture.h"

#include <gtest/gtest.h>

namespace FlowTests {
namespace {

using Game::Progress::LocationState;

using ProgressFlowTest = LocationFlowFixture;

// From location 2 of 3 the number goes to 3 during the call, before a frame runs. MaxLocation
// still reads 2, the location that was finished.
TEST_F(ProgressFlowTest, DoneMovesToTheNextLocationKeepingStarsAndClearingTheRun) {
    PlayIntoLocation(2);
    auto& controller = EnterLocation();
    analytics->reports.clear();

    controller.OnLocationDoneHandler();

    EXPECT_EQ(Progress().CurrentLocation, 3);
    EXPECT_EQ(Progress().CurrentWave->Value(), 0);
    EXPECT_EQ(Progress().WaveAttemptsCount->Value(), 0);
    EXPECT_EQ(Progress().LocationState->Value(), LocationState::LocationStarted);
    EXPECT_EQ(Progress().MaxLocation->Value(), 2);
    ExpectLocationRecordsCleared();
    EXPECT_EQ(analytics->reports, (std::vector<std::string>{"completed 2", "started 3"}));
    EXPECT_TRUE(Progress().IsDirty(0));

    Frames(2);
    EXPECT_EQ(ActiveScene(), "Location_1") << "the end popup stays until the player closes it";
    controller.OnLocationExitHandler(true);
    Frames(1);
    EXPECT_EQ(ActiveScene(), "Menu");
}

// Location 3 is the last row of the wave table, so the number stays 3 instead of becoming 4; the
// run is cleared as for a normal finish, and 3 is reported both completed and started.
TEST_F(ProgressFlowTest, DoneAtTheLastLocationReplaysItInsteadOfLeavingTheWaveTable) {
    PlayIntoLocation(LocationCount);
    auto& controller = EnterLocation();
    analytics->reports.clear();

    controller.OnLocationDoneHandler();

    EXPECT_EQ(Progress().CurrentLocation, LocationCount);
    EXPECT_EQ(Progress().CurrentWave->Value(), 0);
    EXPECT_EQ(Progress().LocationState->Value(), LocationState::LocationStarted);
    ExpectLocationRecordsCleared();
    EXPECT_EQ(analytics->reports, (std::vector<std::string>{"completed 3", "started 3"}));
}

TEST_F(ProgressFlowTest, FailRestartsTheLocationWithItsNumberAndBestResult) {
    PlayIntoLocation(2);
    auto& controller = EnterLocation();
    analytics->reports.clear();

    controller.OnLocationFailHandler();

    EXPECT_EQ(Progress().CurrentLocation, 2);
    EXPECT_EQ(Progress().MaxLocation->Value(), 2);
    EXPECT_EQ(Progress().MaxWave->Value(), 1);
    EXPECT_EQ(Progress().CurrentWave->Value(), 0);
    EXPECT_EQ(Progress().WaveAttemptsCount->Value(), 0);
    EXPECT_FLOAT_EQ(Progress().StarsBuffer->Value(), 0);
    EXPECT_EQ(Progress().LocationState->Value(), LocationState::LocationStarted);
    ExpectLocationRecordsCleared();
    EXPECT_TRUE(analytics->reports.empty());

    controller.OnLocationExitHandler(false);
    Frames(1);
    EXPECT_EQ(ActiveScene(), "Menu");

    // The flag is taken down first so that the increment alone can raise it, which shows that the
    // restarted record still reports its changes.
    Progress().UnsetDirty(0);
    Progress().IncWaveAttempts();
    EXPECT_TRUE(Progress().IsDirty(0)) << "the fresh values of the record are still saved";
}

TEST_F(ProgressFlowTest, EachLocationEndIsHandledOnceAndExitOnlyAfterAnEnd) {
    PlayIntoLocation(1);
    auto& controller = EnterLocation();
    EXPECT_TRUE(controller.IsListeningToLocationEnd());

    controller.OnLocationExitHandler(true);
    Frames(1);
    EXPECT_EQ(ActiveScene(), "Location_1") << "no end happened yet";

    controller.OnLocationDoneHandler();
    EXPECT_FALSE(controller.IsListeningToLocationEnd());
    EXPECT_TRUE(controller.IsListeningToLocationExit());
    // Moves the wave from 0 to 1 as a marker: a second done would go on to location 3 and a second
    // fail would put the wave back to 0, so either would show below.
    Progress().IncCurrentWave();
    controller.OnLocationDoneHandler();
    controller.OnLocationFailHandler();
    EXPECT_EQ(Progress().CurrentLocation, 2) << "a second end is not heard";
    EXPECT_EQ(Progress().CurrentWave->Value(), 1);

    controller.OnLocationExitHandler(true);
    EXPECT_FALSE(controller.IsListeningToLocationExit());
    Frames(1);
    EXPECT_EQ(ActiveScene(), "Menu");
}

TEST_F(ProgressFlowTest, TheNextLocationIsPlayedWithFreshRecordsAfterTheMenu) {
    PlayIntoLocation(1);
    EnterLocation().OnLocationDoneHandler();
    EnterLocation();

    EXPECT_EQ(Progress().CurrentLocation, 2);
    EXPECT_EQ(Progress().LocationState->Value(), LocationState::LocationStarted);
    // Looked up again because the controller that handled the end belonged to the earlier load of
    // the scene.
    auto* controller = runtime.sceneManager().activeScene().FindObjectOfType<Game::App::MainController>();
    ASSERT_NE(controller, nullptr);
    EXPECT_TRUE(controller->IsListeningToLocationEnd()) << "a fresh scene listens again";
}

} // namespace
} // namespace FlowTests
