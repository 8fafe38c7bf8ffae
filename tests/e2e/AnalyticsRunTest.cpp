/*
 * Plays the real game to the end of its first wave and checks the analytics file that this leaves
 * behind. A helper runs one session with the bot, closes it so that the last events are written,
 * and starts a second session on the same data folder to read the saved progress. The tests vary
 * only the condition of the output: normal, impossible to write, or switched off. In each of them
 * the game itself must come out the same.
 */
#include "GameSession.h"
#include "app/TempDataFolder.h"
#include "services/analytics/AnalyticsOutput.h"
#include "support/JsonLines.h"
#include "support/LogCapture.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace EndToEnd {
namespace {

using Game::App::PlayerBot;

/// The progress of the first wave, played by the bot in a fresh data folder.
struct FirstWave {
    // Read from the running session, two seconds after the wave.
    int currentWave = 0;
    int savedWave = 0; ///< As the next start of the game reads it.
};

class AnalyticsRunTest : public ::testing::Test {
protected:
    // The switch is static and outlives the test, so it is turned on again here, even after a
    // failed one.
    ~AnalyticsRunTest() override { Game::Services::AnalyticsOutput::SetEnabled(true); }

    /// Plays until the first wave is over; the run ends with the session, which writes the last events.
    FirstWave PlayFirstWave() {
        FirstWave result;
        {
            // The inner block ends the session before the next one opens the same folder.
            GameSession game(1);
            PlayerBot& bot = game.StartBot(1);
            // EXPECT and not ASSERT, because the function returns a value and ASSERT may only be
            // used where the return type is void. A bot that gets stuck is reported with its
            // reason.
            EXPECT_TRUE(game.RunUntil([&] { return bot.report().WavesFought() >= 1; }, 300.0))
                << bot.stallReason();
            game.RunUntil([] { return false; }, 2.0); // past the next save
            result.currentWave = game.Progress().CurrentWave->Value();
        }
        GameSession next(2);
        EXPECT_TRUE(next.RunUntil([&] { return next.InLocation(); }, 5.0));
        result.savedWave = next.Progress().CurrentWave->Value();
        return result;
    }
    std::filesystem::path File() const { return data.path() / "analytics.jsonl"; }

    // Lives as long as the test, so both sessions of the helper share one folder.
    StartupTests::TempDataFolder data;
    TestSupport::LogCapture log;
};

TEST_F(AnalyticsRunTest, TheLocationStartAndTheWaveResultAreWritten) {
    const FirstWave wave = PlayFirstWave();
    ASSERT_EQ(wave.currentWave, 1) << "the bot wins the first wave";

    const std::vector<nlohmann::json> events = TestSupport::ReadJsonLines(File());
    // Stops here when there are fewer than three events, since the lines below index up to 2. More
    // may follow, so the count is a minimum.
    ASSERT_GE(events.size(), 3u);
    EXPECT_EQ(events[0]["event"], "mission_started");
    EXPECT_EQ(events[0]["missionName"], "location_1");
    EXPECT_EQ(events[1]["event"], "mission_started");
    EXPECT_EQ(events[1]["missionName"], "wave_0");
    EXPECT_EQ(events[1]["attempt"], 1);
    EXPECT_EQ(events[2]["event"], "mission_completed");
    EXPECT_EQ(events[2]["missionName"], "wave_0");
    EXPECT_EQ(events[2]["score"], 0);
    // Events of one run carry the same session value, which ties the location start to the wave
    // result.
    EXPECT_EQ(events[0]["session"], events[2]["session"]);
}

TEST_F(AnalyticsRunTest, AFileThatCannotBeWrittenIsLoggedOnceAndLosesNoGameState) {
    // A directory standing at the file's path makes opening it for writing fail, whatever rights
    // the user has.
    std::filesystem::create_directories(File());
    const FirstWave wave = PlayFirstWave();
    EXPECT_EQ(wave.currentWave, 1);
    EXPECT_EQ(wave.savedWave, 1) << "the progress is saved as in any run";
    std::size_t analyticsWarnings = 0;
    for (const Engine::LogEntry& entry : log.entries) {
        // rfind with position 0 can match only at the very start, so just the messages that begin
        // with the prefix are counted.
        analyticsWarnings += entry.message.rfind("Analytics: ", 0) == 0 ? 1 : 0;
    }
    // One warning for the whole run, although several events could not be written.
    EXPECT_EQ(analyticsWarnings, 1u);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
}

TEST_F(AnalyticsRunTest, ARunWithAnalyticsOffWritesNothing) {
    // Must come before the session starts, so that no event gets out first.
    Game::Services::AnalyticsOutput::SetEnabled(false);
    const FirstWave wave = PlayFirstWave();
    EXPECT_EQ(wave.currentWave, 1);
    EXPECT_FALSE(std::filesystem::exists(File()));
}

} // namespace
} // namespace EndToEnd
