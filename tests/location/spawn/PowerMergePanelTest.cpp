/*
 * Checks the label that shows the summed power of the units on the board. The panel is added to
 * the base fixture's scene and injected from its scope; the tests then change the location state
 * or the board and read the panel's activity, text, colour and scale.
 */
#include "location/spawn/PowerMergePanel.h"

#include "location/spawn/SpawnPanelFixture.h"
#include "progress/ProgressSlot.h"
#include "ui/Widgets/ScaleTween.h"

#include <gtest/gtest.h>

namespace SpawnTest {
namespace {

using Game::Balance::EntityType;
using Game::Location::Spawn::PowerMergePanel;

class PowerMergePanelTest : public SpawnPanelFixture {
protected:
    // The cells are opened in the save before Open(), so the board has room for the units a test
    // spawns. The batch lives to the end of the method and so closes after the injection.
    void OpenPowerPanel() {
        OpenAllCellsInSave();
        Open();
        Engine::Runtime::AwakeBatch batch(runtime);
        Engine::GameObject& object = Engine::UI::RectTransform::CreateObject("PowerMergePanel");
        power = &object.AddComponent<PowerMergePanel>();
        power->powerLabel = &object.AddComponent<Engine::UI::Text>();
        auto& pop = object.AddComponent<Game::UI::ScaleTween>();
        // The tween takes its values from the panel's constants, so the test can compare the
        // label's scale with PopScale.
        pop.startScale = PowerMergePanel::PopScale;
        pop.duration = PowerMergePanel::PopDuration;
        power->powerPop = pop;
        scope->InjectGameObject(object);
    }

    Game::Progress::ProgressSlot& Progress() { return *storage.Get<Game::Progress::ProgressSlot>(); }
    const Engine::UI::Text& Label() const { return *power->powerLabel; }

    PowerMergePanel* power = nullptr;
};

// WaitingBattle is the state that shows the panel; the starting state before it and
// BattleInProgress after it both hide it.
TEST_F(PowerMergePanelTest, ShownOnlyWhileTheWaveIsPrepared) {
    OpenPowerPanel();
    EXPECT_FALSE(power->gameObject().activeSelf());
    Progress().LocationState->SetValue(Game::Progress::LocationState::WaitingBattle);
    EXPECT_TRUE(power->gameObject().activeSelf());
    Progress().LocationState->SetValue(Game::Progress::LocationState::BattleInProgress);
    EXPECT_FALSE(power->gameObject().activeSelf());
}

// The colour tells the direction of the change: the rise to 170 is green and the fall back to 0 is
// red. The 1.1 s step outlasts the flash, so colour and scale are back to normal in between.
TEST_F(PowerMergePanelTest, SumsThePowerOfTheBoardAndFlashesTheChange) {
    OpenPowerPanel();
    EXPECT_EQ(Label().text, "<sprite name=sword> 0");

    ASSERT_TRUE(units->TrySpawnUnit(EntityType::Spider, 1));
    ASSERT_TRUE(units->TrySpawnUnit(EntityType::Spider, 2));
    EXPECT_EQ(Label().text, "<sprite name=sword> 170");
    EXPECT_EQ(Label().color, Engine::Color::Green());
    EXPECT_FLOAT_EQ(Label().transform().localScale().x, PowerMergePanel::PopScale);

    runtime.StepSeconds(1.1, Frame);
    EXPECT_EQ(Label().color, Engine::Color::White());
    EXPECT_FLOAT_EQ(Label().transform().localScale().x, 1.0f);

    units->GetUnits(); // the battle takes the units off the board
    EXPECT_EQ(Label().text, "<sprite name=sword> 0");
    EXPECT_EQ(Label().color, Engine::Color::Red());
}

} // namespace
} // namespace SpawnTest
