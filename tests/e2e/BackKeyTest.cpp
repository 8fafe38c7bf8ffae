/*
 * Drives the whole game without a window and checks what the back key does in each situation.
 * Every press goes through the game's input and is followed by frames, and the result is read from
 * the scene: the pause panel, the open windows, the time scale and the quit request. The expected
 * order is the same throughout: the topmost window closes first, and only with nothing open does
 * the key pause the game or, in the menu, quit it.
 */
#include "GameSession.h"
#include "app/TempDataFolder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/KeyCode.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "location/battlescreen/PausePanel.h"
#include "location/limits/WarriorsLimitsPopup.h"
#include "location/tiles/ChooseCellsTileModal.h"
#include "scenes/SettingsButtonBuilder.h"
#include "services/audio/AudioController.h"
#include "support/LogCapture.h"
#include "ui/Settings/SettingsModal.h"
#include "ui/Widgets/NoticeWindow.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace EndToEnd {
namespace {

using Game::Location::BattleScreen::PausePanel;
using Game::Progress::LocationState;

/// The whole game, headless, with the back key (Escape) pressed through the input as the window hands it on.
class BackKeyTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The preferences are static, so values loaded by an earlier test are dropped before the
        // game runs on. The half second at the end lets the location come to rest.
        Engine::PlayerPrefs::Unload();
        ASSERT_TRUE(game.RunUntil([&] { return game.InLocation(); }, 5.0));
        game.RunUntil([] { return false; }, 0.5);
    }
    void TearDown() override {
        // The quit request is static as well; left standing, it would show up in the next test.
        Engine::Application::ResetQuitRequest();
        Engine::PlayerPrefs::Unload();
    }

    /// One press and release, then a frame for what follows.
    void PressEscape() {
        game.input.KeyDown(Engine::KeyCode::Escape);
        // The frame between press and release lets the game see the key held down; with both in
        // one frame the press could go unnoticed.
        game.Frame();
        game.input.KeyUp(Engine::KeyCode::Escape);
        game.Frame();
    }
    /// Lets a window's show or hide animation play out (they run on real time).
    void Settle() {
        // The condition is never true, so the full second passes. This also works while the game
        // is paused, when game time stands still.
        game.RunUntil([] { return false; }, 1.0);
    }

    // Gives the first match, and throws when there is none, so that the test fails with a message
    // and not on a null pointer. Hidden windows are found only with includeInactive.
    template <class T>
    T& One(bool includeInactive = false) {
        const auto found = game.runtime.sceneManager().FindObjectsOfType<T>(includeInactive);
        if (found.empty()) {
            throw std::runtime_error("not in the scene");
        }
        return *found.front();
    }
    std::size_t SettingsWindows() {
        return game.runtime.sceneManager().FindObjectsOfType<Game::UI::SettingsModal>().size();
    }
    /// The settings window just opened closes with one press.
    void EscapeClosesTheSettings() {
        // Waits for the opening animation first, and again after the press, because the window
        // stays in the scene until it has been hidden. Exactly one window must be open on entry.
        Settle();
        ASSERT_EQ(SettingsWindows(), 1u);
        PressEscape();
        Settle();
        EXPECT_EQ(SettingsWindows(), 0u);
    }
    Game::Services::AudioController& Audio() { return One<Game::Services::AudioController>(); }
    /// The settings gear of the scene.
    Engine::UI::Button& Gear() {
        // Scenes hold many buttons, so the gear is picked by its object's name.
        for (Engine::UI::Button* button :
             game.runtime.sceneManager().FindObjectsOfType<Engine::UI::Button>()) {
            if (button->gameObject().name() == Game::Scenes::SettingsButtonName) {
                return *button;
            }
        }
        throw std::runtime_error("no settings gear");
    }

    // Declared before the session, so the folder exists when the game starts and is still there
    // when it ends.
    StartupTests::TempDataFolder data;
    TestSupport::LogCapture log;
    GameSession game{3};
};

TEST_F(BackKeyTest, InABattleEscapePausesAndEscapeAgainGoesOnWithTheWorldsSounds) {
    game.StartBot(1);
    ASSERT_TRUE(game.RunUntil(
        [&] { return game.Progress().LocationState->Value() == LocationState::BattleInProgress; }, 120.0));
    // The bot has only brought the game into the battle; from here on it must not act between the
    // key presses.
    game.StopBot();
    game.Frame();
    auto& pause = One<PausePanel>();

    PressEscape();
    EXPECT_TRUE(pause.IsPaused());
    EXPECT_TRUE(pause.panel->activeInHierarchy());
    EXPECT_EQ(Engine::Time::timeScale(), 0.0f);
    EXPECT_TRUE(Audio().AreWorldSoundsPaused()) << "the blows still ringing stop with the game";
    EXPECT_FALSE(Engine::Application::IsQuitRequested());
    // A second of real time passes in Settle while game time has to stay exactly where it is;
    // after the second press it must move on.
    const double gameTime = Engine::Time::timeAsDouble();
    Settle();
    EXPECT_DOUBLE_EQ(Engine::Time::timeAsDouble(), gameTime);

    PressEscape();
    EXPECT_FALSE(pause.IsPaused());
    EXPECT_FALSE(pause.panel->activeSelf());
    EXPECT_FALSE(Audio().AreWorldSoundsPaused());
    game.Frame();
    EXPECT_GT(Engine::Time::timeAsDouble(), gameTime);
    EXPECT_EQ(game.Progress().LocationState->Value(), LocationState::BattleInProgress);

    // Paused with the settings window open over the panel: the first press closes the window, the
    // second goes on playing.
    pause.pauseButton->onClick.Invoke();
    pause.settingsButton->onClick.Invoke();
    // Closing the settings takes the first press; the panel underneath is still paused afterwards,
    // so one press must not reach both.
    EscapeClosesTheSettings();
    EXPECT_TRUE(pause.IsPaused());
    PressEscape();
    EXPECT_FALSE(pause.IsPaused());
    EXPECT_FALSE(Engine::Application::IsQuitRequested());
}

TEST_F(BackKeyTest, BetweenWavesEscapeClosesTheOpenWindowFirst) {
    auto& pause = One<PausePanel>();
    // The popup is hidden at this point, so the search has to include inactive objects.
    auto& limits = One<Game::Location::Limits::WarriorsLimitsPopup>(true);
    limits.Show();
    game.Frame();
    ASSERT_TRUE(limits.IsActive());
    PressEscape();
    EXPECT_FALSE(limits.IsActive()) << "the unit limits close";
    EXPECT_FALSE(pause.IsPaused()) << "and nothing else happens";

    Gear().onClick.Invoke();
    EscapeClosesTheSettings();
    EXPECT_FALSE(pause.IsPaused());

    // A notice lies over everything: it goes first, then the window under it.
    Gear().onClick.Invoke();
    // The settings have to be fully open before the notice is laid over them.
    Settle();
    Game::UI::NoticeWindow::Show("Title", "Message", "Detail", "OK");
    game.Frame();
    PressEscape();
    // The notice is gone right after the press, with no wait for an animation. The helper then
    // finds the settings still open, so that press closed only one window.
    EXPECT_TRUE(game.runtime.sceneManager().FindObjectsOfType<Game::UI::NoticeWindow>().empty());
    EscapeClosesTheSettings();
    EXPECT_FALSE(pause.IsPaused());

    // With nothing open, the key opens the pause panel, as its button does on the board too.
    PressEscape();
    EXPECT_TRUE(pause.IsPaused());
    PressEscape();
    EXPECT_FALSE(pause.IsPaused());
    EXPECT_FALSE(Engine::Application::IsQuitRequested());
}

TEST_F(BackKeyTest, TheTileChoiceWaitsForAChoice) {
    game.StartBot(1);
    // Playing on until the tile choice appears can take a while, hence the generous limit.
    ASSERT_TRUE(game.RunUntil(
        [&] {
            return !game.runtime.sceneManager()
                        .FindObjectsOfType<Game::Location::Tiles::ChooseCellsTileModal>()
                        .empty();
        },
        300.0));
    game.StopBot();
    // Once to let the window open fully, and once more after the press, so that a window on its
    // way out would be gone by the time of the count.
    Settle();
    PressEscape();
    Settle();
    EXPECT_EQ(
        game.runtime.sceneManager().FindObjectsOfType<Game::Location::Tiles::ChooseCellsTileModal>().size(),
        1u)
        << "the reward is not thrown away";
    EXPECT_FALSE(One<PausePanel>().IsPaused()) << "nor is the game paused under the window";
}

TEST_F(BackKeyTest, InTheMenuEscapeClosesTheSettingsAndThenQuits) {
    // The menu is loaded directly. No pause panel is involved there, which is why the last press
    // leads to a quit request.
    game.runtime.sceneManager().LoadScene("Menu");
    ASSERT_TRUE(game.RunUntil([&] { return game.InMenu(); }, 5.0));
    Settle();
    Gear().onClick.Invoke();
    EscapeClosesTheSettings();
    // Checked between the presses: the one that closes the settings must not ask to quit as well.
    EXPECT_FALSE(Engine::Application::IsQuitRequested());
    PressEscape();
    EXPECT_TRUE(Engine::Application::IsQuitRequested());
}

} // namespace
} // namespace EndToEnd
