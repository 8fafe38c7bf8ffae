/*
 * Runs the whole game headless through GameSession to check the battle speeds and the pause panel.
 * PlayLocation plays location 1 from a given seed and returns the bot's report with the steps per
 * frame seen in its battles, so that runs at different speeds can be compared line by line. The
 * BattleControlsTest cases hold one session open, press buttons through Click and let frames pass
 * before they look at labels, clocks and progress. Run speed and player prefs are static state, so
 * PlayLocation resets both when it ends and the fixture unloads the prefs.
 */
#include "location/battlescreen/BattleSpeed.h"

#include "GameSession.h"
#include "app/GameLoop.h"
#include "app/TempDataFolder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "localization/LocalizeText.h"
#include "location/battlescreen/BattleSpeedButton.h"
#include "location/battlescreen/PausePanel.h"
#include "support/LogCapture.h"
#include "ui/Modals/CanvasModal.h"
#include "ui/Settings/SettingsModal.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace EndToEnd {
namespace {

using Game::App::PlayerBot;
using Game::Location::BattleScreen::BattleSpeed;
using Game::Location::BattleScreen::BattleSpeedButton;
using Game::Location::BattleScreen::PausePanel;
using Game::Progress::LocationState;

/// How a run of location 1 is sped up: the player's stored choice, or the fast mode's run speed with the
/// fast bot waits.
struct SpeedRun {
    const char* name;
    int storedSpeed;
    bool fast;
};

struct RunResult {
    std::vector<std::string> lines;
    std::vector<int> battleFrameSteps; ///< the steps per frame seen in each battle
};

// Sets the speed before the session exists and copies the report out inside the inner block,
// because the session owns the bot and ends there. The expectations do not return early, so a
// stalled run still reaches the resets at the end.
RunResult PlayLocation(std::uint64_t seed, const SpeedRun& speed) {
    StartupTests::TempDataFolder data;
    Engine::PlayerPrefs::Unload();
    Engine::PlayerPrefs::SetInt(BattleSpeed::PrefKey, speed.storedSpeed);
    if (speed.fast) {
        BattleSpeed::SetRunSpeed(Engine::TimeState::MaxFrameSteps);
    }
    RunResult result;
    {
        TestSupport::LogCapture log;
        GameSession game(seed);
        Game::App::PlayerBotOptions options;
        if (speed.fast) {
            options.stillFrames = Game::App::GameLoop::FastBotStillFrames;
            options.answerFrames = Game::App::GameLoop::FastBotAnswerFrames;
        }
        PlayerBot& bot = game.StartBot(1, true, options);
        int battleFrames = 0;
        // Runs after each frame, before RunUntil tests its condition. The counter goes 1, 2, 3
        // during a battle and falls back to 0 outside one, so it meets 2 once per battle and each
        // battle adds one entry.
        game.afterFrame = [&] {
            const bool battle = game.InLocation() &&
                                game.Progress().LocationState->Value() == LocationState::BattleInProgress;
            battleFrames = battle ? battleFrames + 1 : 0;
            if (battleFrames == 2) { // the speed holds from the frame after the start
                result.battleFrameSteps.push_back(Engine::Time::frameSteps());
            }
        };
        EXPECT_TRUE(game.RunUntil([&] { return bot.outcome() != PlayerBot::Outcome::Playing; }, 1200.0));
        EXPECT_EQ(bot.outcome(), PlayerBot::Outcome::Done) << bot.stallReason();
        result.lines = bot.report().Lines();
    }
    // The run speed is static and would otherwise carry over into the next run in this process.
    BattleSpeed::SetRunSpeed(std::nullopt);
    Engine::PlayerPrefs::Unload();
    return result;
}

// A faster battle runs the same game steps, more of them per frame: the same seed gives the same waves,
// coins and stars at ×1, at ×4 and in the fast headless mode (with its shorter bot waits).
TEST(BattleSpeedTest, TheSameSeedEndsTheSameAtEverySpeed) {
    constexpr std::uint64_t Seed = 2;
    const RunResult normal = PlayLocation(Seed, {"x1", 1, false});
    // Without this, two empty reports would compare equal and the test would prove nothing.
    ASSERT_FALSE(normal.lines.empty());
    // The fast run stores speed 1 yet must show MaxFrameSteps, so it also proves that the run
    // speed wins over the stored choice.
    for (const SpeedRun& speed : {SpeedRun{"x4", 4, false}, SpeedRun{"fast", 1, true}}) {
        SCOPED_TRACE(speed.name);
        const RunResult run = PlayLocation(Seed, speed);
        EXPECT_EQ(run.lines, normal.lines);
        ASSERT_FALSE(run.battleFrameSteps.empty());
        for (const int steps : run.battleFrameSteps) {
            EXPECT_EQ(steps, speed.fast ? Engine::TimeState::MaxFrameSteps : speed.storedSpeed);
        }
    }
    for (const int steps : normal.battleFrameSteps) {
        EXPECT_EQ(steps, 1);
    }
}

/// The location's battle screen, seen by a player: the speed button in a battle, the pause panel over it.
class BattleControlsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::PlayerPrefs::Unload();
        ASSERT_TRUE(game.RunUntil([&] { return game.InLocation(); }, 5.0));
        game.RunUntil([] { return false; }, 0.5);
    }
    void TearDown() override { Engine::PlayerPrefs::Unload(); }

    // Throws rather than asserts because it returns a reference, and a gtest ASSERT can only leave
    // a function that returns void.
    template <class T>
    T& One() {
        const auto found = game.Visible<T>();
        if (found.empty()) {
            throw std::runtime_error("not on the screen");
        }
        return *found.front();
    }
    // Fires the button's event directly, without a pointer position or hit test. A null button
    // ends only this helper, not the calling test.
    static void Click(Engine::UI::Button* button) {
        ASSERT_NE(button, nullptr);
        button->onClick.Invoke();
    }
    // Does nothing unless TW_KEEP_SCREENSHOTS names a folder, so a normal run creates no renderer
    // here.
    void Shoot(const std::string& name) {
        const char* keep = std::getenv("TW_KEEP_SCREENSHOTS");
        if (keep == nullptr || *keep == '\0') {
            return;
        }
        Engine::SdlRendererOptions options;
        options.offscreen = true;
        std::string error;
        auto renderer = Engine::SdlRenderer::Create(options, error);
        ASSERT_NE(renderer, nullptr) << error;
        renderer->RenderFrame();
        EXPECT_TRUE(renderer->SaveScreenshot(std::filesystem::path(keep) / (name + ".png")));
    }

    // Members are built in this order and destroyed in reverse: the temporary folder must exist
    // before the session opens its storage, and the log must listen before the session loads its
    // first scene.
    StartupTests::TempDataFolder data;
    TestSupport::LogCapture log;
    GameSession game{3};
};

TEST_F(BattleControlsTest, TheSpeedButtonShowsInABattleCyclesTheSpeedsAndKeepsTheChoice) {
    // Before any battle the button is hidden and the game runs at ×1.
    auto* speed = game.runtime.sceneManager().FindObjectsOfType<BattleSpeedButton>(true).front();
    // The lookup above passes true to include inactive objects, which this button is until a
    // battle starts.
    EXPECT_FALSE(speed->gameObject().activeSelf());
    game.StartBot(1);
    ASSERT_TRUE(game.RunUntil(
        [&] { return game.Progress().LocationState->Value() == LocationState::BattleInProgress; }, 120.0));
    game.StopBot();
    game.Frame();
    ASSERT_TRUE(speed->gameObject().activeInHierarchy());
    const Engine::UI::Text* label = speed->label->gameObject().GetComponent<Engine::UI::Text>();
    EXPECT_EQ(label->text, "×1");
    std::vector<std::string> shown;
    std::vector<int> steps;
    // Starting from ×1 the clicks give ×2, ×4 and ×1 again; the frame after each click lets the
    // label and the step count take up the new choice.
    for (int i = 0; i < 3; ++i) {
        Click(speed->button.Get());
        game.Frame();
        shown.push_back(label->text);
        steps.push_back(Engine::Time::frameSteps());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"×2", "×4", "×1"}));
    EXPECT_EQ(steps, (std::vector<int>{2, 4, 1}));
    // Two clicks with no frame between them must both count: ×1 to ×2 to ×4.
    Click(speed->button.Get());
    Click(speed->button.Get());
    game.Frame();
    Shoot("battle-speed-x4");
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(BattleSpeed::PrefKey), 4) << "the choice is kept";
    EXPECT_EQ(BattleSpeed().Chosen(), 4) << "and read back by a new battle screen";

    // The wave's end brings the game back to ×1 and hides the button until the next battle.
    ASSERT_TRUE(game.RunUntil(
        [&] { return game.Progress().LocationState->Value() != LocationState::BattleInProgress; }, 300.0));
    game.Frame();
    EXPECT_EQ(Engine::Time::frameSteps(), 1);
    EXPECT_FALSE(speed->gameObject().activeSelf());
}

TEST_F(BattleControlsTest, PauseStopsGameTimeButNotTheInterfaceAndLeavesToTheMenu) {
    auto& pause = One<PausePanel>();
    ASSERT_NE(pause.panel.Get(), nullptr);
    EXPECT_FALSE(pause.panel->activeSelf());
    EXPECT_TRUE(pause.settingsButton->gameObject().activeSelf()) << "the game has a settings window";

    Click(pause.pauseButton.Get());
    game.Frame();
    EXPECT_TRUE(pause.IsPaused());
    EXPECT_TRUE(pause.panel->activeInHierarchy());
    const double gameTime = Engine::Time::timeAsDouble();
    const double realTime = Engine::Time::unscaledTimeAsDouble();
    bool gameCall = false;
    bool realCall = false;
    // Both calls wait 0.1 seconds but on different clocks, so during the pause only the unscaled
    // one may fire.
    Engine::DelayedCall(0.1, [&] { gameCall = true; });
    Engine::DelayedCall(
        0.1, [&] { realCall = true; }, Engine::TimeKind::Unscaled);
    game.RunUntil([] { return false; }, 1.0);
    EXPECT_DOUBLE_EQ(Engine::Time::timeAsDouble(), gameTime);
    // RunUntil truncates 1.0 / FrameSeconds to 59, because the float 1/60 is slightly too large,
    // so about 0.983 seconds pass; the tolerance of 0.02 covers the missing frame.
    EXPECT_NEAR(Engine::Time::unscaledTimeAsDouble() - realTime, 1.0, 0.02);
    EXPECT_FALSE(gameCall);
    EXPECT_TRUE(realCall);
    Shoot("pause-panel");
    Click(pause.settingsButton.Get());
    game.RunUntil([] { return false; }, 1.0);
    EXPECT_EQ(game.runtime.sceneManager().FindObjectsOfType<Game::UI::SettingsModal>().size(), 1u)
        << "the settings window opens over the panel, in the pause";
    Shoot("pause-settings");
    EXPECT_DOUBLE_EQ(Engine::Time::timeAsDouble(), gameTime);
    for (Game::UI::IModal* modal : game.runtime.sceneManager().FindObjectsOfType<Game::UI::CanvasModal>()) {
        modal->Hide();
    }
    game.RunUntil([] { return false; }, 1.0); // the window closes on real time
    EXPECT_TRUE(game.runtime.sceneManager().FindObjectsOfType<Game::UI::SettingsModal>().empty());

    Click(pause.resumeButton.Get());
    game.Frame();
    EXPECT_FALSE(pause.IsPaused());
    EXPECT_FALSE(pause.panel->activeSelf());
    EXPECT_GT(Engine::Time::timeAsDouble(), gameTime);
    game.RunUntil([&] { return gameCall; }, 0.2);
    EXPECT_TRUE(gameCall) << "the game-time call waited through the pause";

    // Leaves while still paused, the case in which a stopped time scale could be carried into the
    // menu.
    Click(pause.pauseButton.Get());
    Click(pause.leaveButton.Get());
    ASSERT_TRUE(game.RunUntil([&] { return game.InMenu(); }, 2.0));
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f) << "the menu does not start frozen";
}

TEST_F(BattleControlsTest, AWaveLeftInTheMiddleIsFoughtAgainFromItsStart) {
    game.StartBot(1);
    ASSERT_TRUE(game.RunUntil(
        [&] { return game.Progress().LocationState->Value() == LocationState::BattleInProgress; }, 120.0));
    game.StopBot();
    game.RunUntil([] { return false; }, 1.0);
    // Kept to compare after the return: leaving in mid-battle must not advance the wave.
    const int wave = game.Progress().CurrentWave->Value();
    auto& pause = One<PausePanel>();
    Click(pause.pauseButton.Get());
    Click(pause.leaveButton.Get());
    ASSERT_TRUE(game.RunUntil([&] { return game.InMenu(); }, 2.0));

    PlayerBot& bot = game.StartBot(1);
    ASSERT_TRUE(game.RunUntil([&] { return game.InLocation(); }, 60.0)) << "the menu's play goes back";
    game.RunUntil([] { return false; }, 1.0);
    EXPECT_EQ(game.Progress().LocationState->Value(), LocationState::WaitingBattle);
    EXPECT_EQ(game.Progress().CurrentWave->Value(), wave);
    ASSERT_TRUE(game.RunUntil([&] { return !bot.report().Lines().empty(); }, 300.0)) << bot.stallReason();
    // Searching with rfind from position 0 can match only at the start of the line, so this is a
    // prefix test. The new bot begins with its own report, so its first line is the wave just
    // replayed.
    EXPECT_EQ(bot.report().Lines().front().rfind("location 1 wave 1/5: won", 0), 0u)
        << bot.report().Lines().front();
}

} // namespace
} // namespace EndToEnd
