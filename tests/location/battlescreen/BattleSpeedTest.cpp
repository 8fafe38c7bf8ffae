/*
 * Tests the speed choice without any view. The choice lives in the player preferences and passes
 * from one object to the next, while the frame steps follow it only between EnterBattle and
 * LeaveBattle. A static run speed can override the steps but leaves the choice as it is. Each test
 * therefore starts with its own preference folder and ends by clearing the run speed.
 */
#include "location/battlescreen/BattleSpeed.h"

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace {

using Engine::PlayerPrefs;
using Engine::Time;
using Game::Location::BattleScreen::BattleSpeed;

/// A runtime and a player preference store of its own for each test.
class BattleSpeedTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Application::SetDataPathOverride(folder.path);
        // Forgets preferences loaded by an earlier test, so that this one starts without a stored
        // choice.
        PlayerPrefs::Unload();
    }
    void TearDown() override {
        // Static, so it would otherwise carry over into the next test.
        BattleSpeed::SetRunSpeed(std::nullopt);
        PlayerPrefs::Unload();
        Engine::Application::ClearDataPathOverride();
    }

    TestSupport::TempFolder folder;
    Engine::Runtime runtime;
};

TEST_F(BattleSpeedTest, CyclesTheSpeedsAndKeepsTheChoiceForTheNextBattleScreen) {
    BattleSpeed speed;
    EXPECT_EQ(speed.Chosen(), 1) << "a new player starts at ×1";
    std::vector<int> cycled;
    // Four steps wrap round the list and stop at 2, which differs from the default of 1. The check
    // after the reload can therefore pass only if the choice was really stored.
    for (int i = 0; i < 4; ++i) {
        cycled.push_back(speed.Cycle());
    }
    EXPECT_EQ(cycled, (std::vector<int>{2, 4, 1, 2}));

    PlayerPrefs::Save();
    PlayerPrefs::Unload(); // as after a restart
    EXPECT_EQ(BattleSpeed().Chosen(), 2);
}

TEST_F(BattleSpeedTest, HoldsOnlyWhileABattleRuns) {
    BattleSpeed speed;
    // The choice goes 1, 2, 4 before the battle, then 1 and 2 within it.
    speed.Cycle();
    speed.Cycle(); // ×4
    EXPECT_EQ(Time::frameSteps(), 1) << "the board between battles stays at ×1";
    speed.EnterBattle();
    EXPECT_EQ(Time::frameSteps(), 4);
    speed.Cycle();
    EXPECT_EQ(Time::frameSteps(), 1) << "a change in a battle holds at once";
    speed.Cycle();
    EXPECT_EQ(Time::frameSteps(), 2);
    speed.LeaveBattle();
    EXPECT_EQ(Time::frameSteps(), 1);

    {
        // A new object reads the stored ×2. It never calls LeaveBattle, so its destructor has to
        // reset the steps.
        BattleSpeed gone;
        gone.EnterBattle();
        EXPECT_EQ(Time::frameSteps(), 2);
    }
    EXPECT_EQ(Time::frameSteps(), 1) << "a battle screen that goes away leaves the game at ×1";
}

TEST_F(BattleSpeedTest, AStoredValueThatIsNoSpeedReadsAsTheSlowest) {
    PlayerPrefs::SetInt(BattleSpeed::PrefKey, 3);
    BattleSpeed speed;
    EXPECT_EQ(speed.Chosen(), 1);
    // 3 is not in the list and so has no successor. Cycle gives the first entry, 1, and not the 2
    // that would follow a real ×1.
    EXPECT_EQ(speed.Cycle(), 1) << "the cycle starts over from the list";
}

TEST_F(BattleSpeedTest, ARunSpeedWinsOverTheChoiceAndLeavesItAlone) {
    BattleSpeed speed;
    speed.Cycle(); // ×2 chosen
    BattleSpeed::SetRunSpeed(Engine::TimeState::MaxFrameSteps);
    speed.EnterBattle();
    EXPECT_EQ(Time::frameSteps(), Engine::TimeState::MaxFrameSteps);
    EXPECT_EQ(speed.Steps(), Engine::TimeState::MaxFrameSteps);
    EXPECT_EQ(speed.Chosen(), 2) << "the choice the button shows is the player's, not the run's";
    EXPECT_EQ(PlayerPrefs::GetInt(BattleSpeed::PrefKey), 2);
    EXPECT_EQ(speed.Cycle(), 4) << "cycling in a fast run moves the choice";
    EXPECT_EQ(Time::frameSteps(), Engine::TimeState::MaxFrameSteps) << "and the run keeps its own speed";
    // Together with the cycle to 4 above, these bring the choice back to 2, the value checked at
    // the end.
    EXPECT_EQ(speed.Cycle(), 1);
    EXPECT_EQ(speed.Cycle(), 2);

    TestSupport::LogCapture log;
    // Zero is no way to clear the run speed: it logs one error and the earlier value stays. Only
    // nullopt clears it.
    BattleSpeed::SetRunSpeed(0);
    EXPECT_EQ(BattleSpeed::RunSpeed(), Engine::TimeState::MaxFrameSteps) << "refused";
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
    BattleSpeed::SetRunSpeed(std::nullopt);
    EXPECT_EQ(speed.Chosen(), 2);
}

} // namespace
