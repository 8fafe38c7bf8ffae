/*
 * Drives the start button, the wave banner and the battle effects through the fake battle and
 * checks what the player would see. Each test builds its widgets, calls Open, then sets values or
 * invokes events on `battle` and lets Seconds advance the time. The wave banner runs on game time
 * and the effects on real time, so two tests change the global time scale and set it back to 1
 * before going on.
 */
#include "BattleScreenFixture.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "location/battlescreen/BannerAnimation.h"
#include "location/battlescreen/BattleUIFXController.h"
#include "location/battlescreen/EndBattleInfoLabel.h"
#include "location/battlescreen/StartBattleButton.h"
#include "ui/Widgets/ButtonView.h"

#include <string>
#include <vector>

namespace BattleScreenTest {
namespace {

using Game::Location::BattleScreen::BattleUIFXController;
using Game::Location::BattleScreen::EndBattleInfoLabel;
using Game::Location::BattleScreen::StartBattleButton;
using Game::Progress::LocationState;

class HudTest : public BattleScreenFixture {
protected:
    // The view sits on the root while the button and its image share a child object; the component
    // under test reaches both through the view, and the tests read state and colour the same way.
    StartBattleButton& BuildStartButton() {
        Engine::GameObject& root = Rect("StartBattleButton");
        Engine::GameObject& buttonObject = Rect("Button", {100, 100}, &root.transform());
        auto& image = buttonObject.AddComponent<Engine::UI::Image>();
        auto& view = root.AddComponent<Game::UI::ButtonView>();
        view.button = buttonObject.AddComponent<Engine::UI::Button>();
        view.image = image;
        auto& start = root.AddComponent<StartBattleButton>();
        start.startBattleButton = view;
        return start;
    }

    // The label has an object of its own under the root; the tests watch that object's active
    // state, not the root's.
    EndBattleInfoLabel& BuildWaveBanner() {
        Engine::GameObject& root = Rect("EndBattleInfoLabel");
        auto& banner = root.AddComponent<EndBattleInfoLabel>();
        banner.infoLabel = Label("InfoLabel", &root.transform());
        return banner;
    }
};

// The steps share one button and build on each other, so their order matters. While auto-enable is
// off, a change of the board leaves the button as it was: in the third step the board empties, yet
// the button stays usable from the step before.
TEST_F(HudTest, StartButtonFollowsTheUnitsOnTheBoardOnlyWhileAutoEnabled) {
    Progress().LocationState->SetValue(LocationState::WaitingBattle);
    StartBattleButton& start = BuildStartButton();
    Open();
    Game::UI::ButtonView& view = *start.startBattleButton;
    EXPECT_FALSE(view.button->interactable()) << "no unit on the board at first";
    EXPECT_EQ(view.image->color, view.disableColor);

    struct Step {
        const char* what;
        bool autoEnable;
        bool unitsOnBoard;
        bool interactable;
    };
    // Each row changes exactly one of the two inputs, counting from auto-enabled with an empty
    // board, so a failing row points at that input.
    const Step steps[] = {
        {"a unit arrives", true, true, true},
        {"the tutorial takes over", false, true, true},
        {"the board empties while the tutorial drives", false, false, true},
        {"a unit arrives again", false, true, true},
        {"the tutorial hands back", true, true, true},
        {"the board empties", true, false, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        battle->autoEnable.SetValue(step.autoEnable);
        battle->buttonState.SetValue(step.unitsOnBoard);
        EXPECT_EQ(start.autoEnable, step.autoEnable);
        EXPECT_EQ(view.button->interactable(), step.interactable);
        EXPECT_EQ(view.image->color, step.interactable ? view.enableColor : view.disableColor);
    }
}

// Goes through the named location states and expects the button's object to be active in one of
// them, then presses it.
TEST_F(HudTest, StartButtonIsShownOnlyWhileWaitingForABattleAndStartsTheWave) {
    StartBattleButton& start = BuildStartButton();
    Open();
    for (const auto& [state, name] : Game::Progress::LocationStateNames) {
        SCOPED_TRACE(std::string(name));
        Progress().LocationState->SetValue(state);
        EXPECT_EQ(start.gameObject().activeSelf(), state == LocationState::WaitingBattle);
    }
    // The loop ends on the last listed state, so the waiting state is set again before the press.
    // Comparing the whole log also shows that switching states made no calls.
    Progress().LocationState->SetValue(LocationState::WaitingBattle);
    battle->buttonState.SetValue(true);
    start.startBattleButton->button->Press();
    EXPECT_EQ(battle->calls, std::vector<std::string>{"StartWave"});
}

// Two results in a row on one banner, so the second half also proves that it comes back after
// hiding itself.
TEST_F(HudTest, WaveBannerTellsTheResultAndHidesAfterThreeSecondsOfGameTime) {
    EndBattleInfoLabel& banner = BuildWaveBanner();
    Open();
    Engine::GameObject& label = banner.infoLabel->gameObject();
    EXPECT_FALSE(label.activeSelf()) << "hidden at start";

    battle->waveBattleEnd.Invoke(true, 2);
    EXPECT_TRUE(label.activeSelf());
    EXPECT_EQ(banner.infoLabel->text, "Wave 2 completed!");
    // A slowed game keeps the banner longer: the three seconds are game time.
    Engine::Time::SetTimeScale(0.5f);
    // At half speed, 5.9 seconds make 2.95 of game time and the banner is still up; 0.2 more make
    // 3.05 and it is gone.
    Seconds(5.9);
    EXPECT_TRUE(label.activeSelf());
    Seconds(0.2);
    EXPECT_FALSE(label.activeSelf());
    // The scale is global, so it goes back to 1 before the second banner, whose 3.01 seconds are
    // counted at full speed.
    Engine::Time::SetTimeScale(1.0f);

    battle->waveBattleEnd.Invoke(false, 3);
    EXPECT_TRUE(label.activeSelf());
    EXPECT_EQ(banner.infoLabel->text, "Battle lost!");
    Seconds(3.01);
    EXPECT_FALSE(label.activeSelf());
}

TEST_F(HudTest, WaveBannerGivesWayToTheEndPopup) {
    EndBattleInfoLabel& banner = BuildWaveBanner();
    Open();
    Engine::GameObject& label = banner.infoLabel->gameObject();
    battle->waveBattleEnd.Invoke(false, 3);
    // The banner has a second left to run here, so its vanishing below must come from the result
    // event and not from its own timer. The assertion stops the test if it is already gone.
    Seconds(2.0);
    ASSERT_TRUE(label.activeSelf());

    battle->showBattleResult.Invoke(false);

    EXPECT_FALSE(label.activeSelf()) << "no banner under the popup";
}

TEST_F(HudTest, EffectsShowTheirBannerForItsDurationOfRealTime) {
    Engine::GameObject& root = Rect("BattleUIFX");
    auto& effects = root.AddComponent<BattleUIFXController>();
    Engine::GameObject& start = Rect("Start", {100, 100}, &root.transform());
    start.AddComponent<Game::Location::BattleScreen::BannerAnimation>();
    Engine::GameObject& win = Rect("Win", {100, 100}, &root.transform());
    Engine::GameObject& defeat = Rect("Defeat", {100, 100}, &root.transform());
    // The start effect is the one with an explicit Duration and a BannerAnimation. The other two
    // keep their default duration, so the defeat banner is checked just after its event, with no
    // time passed.
    effects.battleStartFX.animation = start;
    effects.battleStartFX.Duration = 1.0f;
    effects.battleWinFX.animation = win;
    effects.battleDefeatFX.animation = defeat;
    Open();
    EXPECT_FALSE(start.activeSelf());
    EXPECT_FALSE(win.activeSelf());
    EXPECT_FALSE(defeat.activeSelf());

    Engine::Time::SetTimeScale(0.0f); // real time, whatever the game's speed
    battle->battleStart.Invoke();
    EXPECT_TRUE(start.activeSelf());
    // 0.1 + 0.85 = 0.95 seconds lie inside the Duration of 1, and another 0.1 makes 1.05, past it.
    // At a time scale of 0 a timer on game time would stand still and the banner would stay.
    Seconds(0.1);
    EXPECT_LT(start.transform().localScale().x, 1.0f) << "still popping in";
    Seconds(0.85);
    EXPECT_TRUE(start.activeSelf());
    Seconds(0.1);
    EXPECT_FALSE(start.activeSelf());
    Engine::Time::SetTimeScale(1.0f);

    // The first argument picks the banner: false means a lost wave, so the win banner has to stay
    // off.
    battle->waveBattleEnd.Invoke(false, 1);
    EXPECT_TRUE(defeat.activeSelf());
    EXPECT_FALSE(win.activeSelf());
}

} // namespace
} // namespace BattleScreenTest
