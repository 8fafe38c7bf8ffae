/*
 * Checks the panel that adds up the hit points of the player's units. AddUnit puts units into the
 * fake battle's list, the test sets their hit points directly, and the panel is brought up to date
 * by invoking `battleStart` or `unitHpChanged`. The total taken at `battleStart` is what the bar
 * is measured against later.
 */
#include "BattleScreenFixture.h"
#include "battle/BattleEntity.h"
#include "battle/EntityHitPoints.h"
#include "location/battlescreen/PlayerUnitsPanel.h"
#include "ui/Widgets/ScaleTween.h"

namespace BattleScreenTest {
namespace {

using Game::Battle::EntityHitPoints;
using Game::Location::BattleScreen::PlayerUnitsPanel;

class UnitsHealthTest : public BattleScreenFixture {
protected:
    // The entity goes into the battle's list and its hit points go back to the test. Nothing here
    // links them to the fake's events, so a test invokes `unitHpChanged` itself after a change.
    EntityHitPoints& AddUnit(float maxHitPoints) {
        Engine::GameObject& object = Engine::GameObject::Create("Unit");
        auto& hitPoints = object.AddComponent<EntityHitPoints>();
        hitPoints.baseHitPoints = maxHitPoints;
        battle->units.emplace_back(&object.AddComponent<BattleEntity>());
        return hitPoints;
    }

    PlayerUnitsPanel& BuildPanel() {
        Engine::GameObject& root = Rect("PlayerUnitsPanel");
        auto& panel = root.AddComponent<PlayerUnitsPanel>();
        panel.hpAmountLabel = Label("HitPointsAmount", &root.transform());
        // Uses the panel's own constants, so the scale checked after a change is the one the tween
        // starts from.
        auto& pop = panel.hpAmountLabel->gameObject().AddComponent<Game::UI::ScaleTween>();
        pop.startScale = PlayerUnitsPanel::PopScale;
        pop.duration = PlayerUnitsPanel::PopDuration;
        panel.hpAmountPop = pop;
        panel.waveProgress = Image("Bar", &root.transform());
        return panel;
    }
};

TEST_F(UnitsHealthTest, ShowsTheUnitsTotalAgainstTheTotalAtTheWavesStart) {
    EntityHitPoints& first = AddUnit(100.0f);
    EntityHitPoints& second = AddUnit(200.0f);
    PlayerUnitsPanel& panel = BuildPanel();
    Open();
    // Set before `battleStart`, which fixes the reference total at 100 + 200 = 300.
    first.SetCurrentHitPoints(100.0f);
    second.SetCurrentHitPoints(200.0f);

    battle->battleStart.Invoke();
    EXPECT_FLOAT_EQ(panel.startHP, 300.0f);
    EXPECT_EQ(panel.hpAmountLabel->text, "300");
    EXPECT_FLOAT_EQ(panel.waveProgress->fillAmount, 1.0f);

    // 74.6 + 150 = 224.6: the label rounds this to 225, while the bar keeps the fraction and shows
    // about 0.749.
    first.SetCurrentHitPoints(74.6f);
    second.SetCurrentHitPoints(150.0f);
    battle->unitHpChanged.Invoke();
    EXPECT_EQ(panel.hpAmountLabel->text, "225");
    EXPECT_NEAR(panel.waveProgress->fillAmount, 224.6f / 300.0f, 1e-5f);
    EXPECT_FLOAT_EQ(panel.hpAmountLabel->transform().localScale().x, PlayerUnitsPanel::PopScale);
    Seconds(0.52);
    EXPECT_FLOAT_EQ(panel.hpAmountLabel->transform().localScale().x, 1.0f);

    // A unit that died and was removed counts for nothing.
    Engine::DestroyImmediate(&second.gameObject());
    // The destroyed unit's Ref is still in `units`, so the panel has to skip it; 74.6 is left and
    // reads "75".
    battle->unitHpChanged.Invoke();
    EXPECT_EQ(panel.hpAmountLabel->text, "75");
}

// The total at the start is zero here, so a plain division would be 0/0; the fill has to be 0 and
// not NaN.
TEST_F(UnitsHealthTest, AWaveWithoutUnitsShowsAnEmptyBar) {
    PlayerUnitsPanel& panel = BuildPanel();
    Open();
    battle->battleStart.Invoke();
    EXPECT_EQ(panel.hpAmountLabel->text, "0");
    EXPECT_FLOAT_EQ(panel.waveProgress->fillAmount, 0.0f);
}

} // namespace
} // namespace BattleScreenTest
