/*
 * Checks what MainController does with the progress record on entry and when its location buttons
 * are used. Some tests set the record, load the location scene and look at what changed; the
 * others call one of the controller's load methods and compare scene, records and reports. The
 * table tests run their cases on one storage and one runtime, so a case sets its own records first
 * and ends by loading the menu, which gives the next case a new scene and a new controller.
 */
#include "LocationFlowFixture.h"

#include <gtest/gtest.h>

namespace FlowTests {
namespace {

using Game::Progress::LocationState;

using MainControllerTest = LocationFlowFixture;

// A phase saved in the middle of a wave comes back as WaitingBattle, while the other phases in the
// table pass through unchanged. Wave 1 and attempt count 3 must survive the entry as well.
TEST_F(MainControllerTest, TheStoredPhaseWhenTheLocationSceneStarts) {
    struct Case {
        LocationState stored;
        LocationState expected;
    };
    const Case cases[] = {
        {LocationState::BattleInProgress, LocationState::WaitingBattle}, // closed during a wave
        {LocationState::LocationStarted, LocationState::LocationStarted},
        {LocationState::WaitingBattle, LocationState::WaitingBattle},
        {LocationState::WaitingChoosingCells, LocationState::WaitingChoosingCells},
        {LocationState::CellsPlaced, LocationState::CellsPlaced},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(Game::Progress::ToString(item.stored));
        Progress().SetLocation(2);
        Progress().CurrentWave->SetValue(1);
        Progress().WaveAttemptsCount->SetValue(3);
        Progress().LocationState->SetValue(item.stored);

        EnterLocation();

        EXPECT_EQ(Progress().LocationState->Value(), item.expected);
        EXPECT_EQ(Progress().CurrentLocation, 2);
        EXPECT_EQ(Progress().CurrentWave->Value(), 1) << "the same wave";
        EXPECT_EQ(Progress().WaveAttemptsCount->Value(), 3) << "the running attempt stays counted";
        Load("Menu");
    }
}

// The report goes with IsFirstStart: after the first entry the flag is false, and it lives in the
// storage and not in the scene, so the second entry adds no report.
TEST_F(MainControllerTest, TheFirstLocationStartIsReportedOnce) {
    auto& controller = EnterLocation();
    EXPECT_EQ(controller.LocationCount(), LocationCount);
    EXPECT_FALSE(Progress().IsFirstStart->Value());
    EXPECT_EQ(analytics->reports, (std::vector<std::string>{"started 1"}));

    Load("Menu");
    EnterLocation();
    EXPECT_EQ(analytics->reports.size(), 1u);
}

TEST_F(MainControllerTest, LocationButtonsAtTheEndsOfTheTrack) {
    enum class Button { Next, NextCheat, PrevCheat };
    struct Case {
        const char* name;
        Button button;
        int location;
        int expectedLocation;
        const char* expectedScene;
    };
    const Case cases[] = {
        {"next from the first", Button::Next, 1, 1, "SceneLoader"},
        {"next at the last", Button::Next, LocationCount, LocationCount, "Location_1"},
        {"next cheat from the first", Button::NextCheat, 1, 2, "SceneLoader"},
        {"next cheat at the last", Button::NextCheat, LocationCount, LocationCount, "Location_1"},
        {"previous cheat from the last", Button::PrevCheat, LocationCount, LocationCount - 1, "SceneLoader"},
        {"previous cheat at the first", Button::PrevCheat, 1, 1, "Location_1"},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.name);
        PlayIntoLocation(item.location);
        auto& controller = EnterLocation();
        // Judged by the location number and not by the scene: Next from location 1 does leave for
        // SceneLoader, but the number stays 1, so the run must keep wave 1 and its 250 coins.
        const bool moves = item.expectedLocation != item.location;

        switch (item.button) {
        case Button::Next:
            controller.LoadNextLocation();
            break;
        case Button::NextCheat:
            controller.LoadNextLocationCheat();
            break;
        case Button::PrevCheat:
            controller.LoadPrevLocationCheat();
            break;
        }
        Frames(1);

        EXPECT_EQ(ActiveScene(), item.expectedScene);
        EXPECT_EQ(Progress().CurrentLocation, item.expectedLocation);
        if (moves) {
            EXPECT_EQ(Progress().CurrentWave->Value(), 0);
            EXPECT_EQ(Progress().LocationState->Value(), LocationState::LocationStarted);
            ExpectLocationRecordsCleared();
        } else {
            EXPECT_EQ(Progress().CurrentWave->Value(), 1) << "a button that does not move keeps the run";
            EXPECT_DOUBLE_EQ(Economy().GetResource("coin"), 250);
        }
        Load("Menu");
    }
}

TEST_F(MainControllerTest, CheatMovesReportTheLocationsLeftAndEntered) {
    PlayIntoLocation(2);
    auto& controller = EnterLocation();
    // Drops whatever the entry reported, so the list holds just the two reports of the move from 2
    // to 1.
    analytics->reports.clear();

    controller.LoadPrevLocationCheat();

    EXPECT_EQ(analytics->reports, (std::vector<std::string>{"completed 2", "started 1"}));
    EXPECT_FALSE(controller.IsListeningToLocationEnd());
}

TEST_F(MainControllerTest, WithoutAWaveTableNoLocationIsAhead) {
    // Cleared before the scene loads, so the controller counts 0 locations and location 1 already
    // lies past the end; both Next calls must then leave scene and number alone.
    balance->tables.clear();
    auto& controller = EnterLocation();
    EXPECT_EQ(controller.LocationCount(), 0);

    controller.LoadNextLocation();
    controller.LoadNextLocationCheat();
    Frames(1);

    EXPECT_EQ(ActiveScene(), "Location_1");
    EXPECT_EQ(Progress().CurrentLocation, 1);
}

} // namespace
} // namespace FlowTests
