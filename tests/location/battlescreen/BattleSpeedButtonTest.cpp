/*
 * Puts the speed button on a battle screen during a fast run and checks that two speeds stay
 * apart: the one the player picks, shown on the label, and the one the run imposes on the frame
 * steps. The run speed is static and the preferences are shared by the process, so the test class
 * redirects and resets both around each test.
 */
#include "location/battlescreen/BattleSpeedButton.h"

#include "BattleScreenFixture.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "localization/LocalizeText.h"
#include "localization/TextKeys.h"
#include "location/battlescreen/BattleSpeed.h"

#include <optional>
#include <string>
#include <vector>

namespace BattleScreenTest {
namespace {

using Game::Location::BattleScreen::BattleSpeed;
using Game::Location::BattleScreen::BattleSpeedButton;

/// The speed button on the battle screen, with the player preferences in the test's folder.
class BattleSpeedButtonTest : public BattleScreenFixture {
protected:
    BattleSpeedButtonTest() {
        Engine::Application::SetDataPathOverride(folder.path);
        // Drops values already in memory, so the next read comes from the folder set above.
        Engine::PlayerPrefs::Unload();
    }
    // Runs before the base destructor, so the temp folder still exists. The path override goes
    // last, after the preferences are unloaded.
    ~BattleSpeedButtonTest() override {
        BattleSpeed::SetRunSpeed(std::nullopt);
        Engine::PlayerPrefs::Unload();
        Engine::Application::ClearDataPathOverride();
    }

    // Call it before Open, so that the button is under the canvas when injection runs.
    BattleSpeedButton& Build() {
        Engine::GameObject& root = Rect("BattleSpeedButton");
        root.SetActive(false); // wakes once its parts are set
        root.AddComponent<Engine::UI::Image>();
        auto& speed = root.AddComponent<BattleSpeedButton>();
        speed.button = root.AddComponent<Engine::UI::Button>();
        Engine::UI::Text& text = Label("SpeedLabel", &root.transform());
        auto& localized = text.gameObject().AddComponent<Game::Localization::LocalizeText>();
        localized.Id = std::string(Game::Localization::TextKeys::BattleSpeed);
        speed.label = localized;
        label = &text;
        root.SetActive(true);
        return speed;
    }

    // Set by Build and null until then; it is the text the player would see.
    Engine::UI::Text* label = nullptr;
};

// The fast run's speed is the game's own: the button shows what the player chose and cycles that.
TEST_F(BattleSpeedButtonTest, InAFastRunTheButtonShowsThePlayersChoice) {
    BattleSpeed::SetRunSpeed(Engine::TimeState::MaxFrameSteps);
    BattleSpeedButton& speed = Build();
    Open();
    // The run speed takes hold with this event, since speeds apply only during a battle.
    battle->battleStart.Invoke();
    Frames(1);
    ASSERT_TRUE(speed.gameObject().activeSelf());
    EXPECT_EQ(Engine::Time::frameSteps(), Engine::TimeState::MaxFrameSteps);
    EXPECT_EQ(label->text, "×1");
    std::vector<std::string> shown;
    // Three presses go once round the choices and end on ×1 again, while the steps never move from
    // the maximum.
    for (int i = 0; i < 3; ++i) {
        speed.button->Press();
        Frames(1);
        shown.push_back(label->text);
        EXPECT_EQ(Engine::Time::frameSteps(), Engine::TimeState::MaxFrameSteps);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"×2", "×4", "×1"}));

    // The end of the battle brings the steps back to 1 at once, although the run speed is still
    // set.
    battle->waveBattleEnd.Invoke(true, 0);
    EXPECT_EQ(Engine::Time::frameSteps(), 1);
}

} // namespace
} // namespace BattleScreenTest
