/*
 * Checks the info bars shown for battle entities, using a battle harness instead of the fake
 * battle. The fixture places a unit and an enemy, then adds and injects the holder, which makes a
 * bar for each listed entity from the BuildBar template. Tests raise events on the damage
 * controller or change the entities, step the harness where time has to pass, and read the result
 * through Bar and Floating. Units and enemies show different things, so several tests look at both
 * sides.
 */
#include "battle/BattleEntity.h"
#include "battle/BattleEntityController.h"
#include "battle/DamageController.h"
#include "battle/EntityHitPoints.h"
#include "battle/harness/BattleHarness.h"
#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "location/battlescreen/EntityInfoBar.h"
#include "location/battlescreen/EntityInfoBarsOverlayHolder.h"
#include "location/battlescreen/HitPointsChangeIndicator.h"
#include "support/LogCapture.h"
#include "ui/Widgets/WorldAnchor.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace BattleScreenTest {
namespace {

using Game::Balance::EntityType;
using Game::Battle::BattleEntity;
using Game::Battle::BattleHarness;
using Game::Location::BattleScreen::EntityInfoBar;
using Game::Location::BattleScreen::EntityInfoBarsOverlayHolder;
using Game::Location::BattleScreen::HitPointsChangeIndicator;

Engine::GameObject& Child(Engine::Transform& parent, const std::string& name) {
    return Engine::UI::RectTransform::CreateObject(name, &parent);
}

// Builds one indicator with its text and the two markers of its path. The Label child carries a
// Text while Start and End carry none, which is how Floating tells a number from a marker.
Engine::Ref<HitPointsChangeIndicator> AddIndicator(Engine::GameObject& bar, const std::string& name) {
    Engine::GameObject& object = Child(bar.transform(), name);
    auto& indicator = object.AddComponent<HitPointsChangeIndicator>();
    indicator.hitPointsChangeIndicator = Child(object.transform(), "Label").AddComponent<Engine::UI::Text>();
    Engine::GameObject& start = Child(object.transform(), "Start");
    Engine::GameObject& end = Child(object.transform(), "End");
    // Start keeps its default position, so the two markers lie 100 units apart along y.
    end.transform().SetLocalPosition({0, 100, 0});
    indicator.hitPointsChangeIndicatorStart = start.transform();
    indicator.hitPointsChangeIndicatorEnd = end.transform();
    return indicator;
}

/// A bar with every part, built as the screen's template does in short.
void BuildBar(Engine::GameObject& root) {
    root.AddComponent<Engine::UI::RectTransform>();
    auto& bar = root.AddComponent<EntityInfoBar>();
    bar.levelLabel = Child(root.transform(), "Level").AddComponent<Engine::UI::Text>();
    bar.levelLabelBg = Child(root.transform(), "LevelBg").AddComponent<Engine::UI::Image>();
    bar.buffMarkLabel = Child(root.transform(), "Buffs").AddComponent<Engine::UI::Text>();
    bar.shapePanel = Child(root.transform(), "Shape").AddComponent<Engine::UI::Image>();
    bar.hitPointsBarBg = Child(root.transform(), "HpBg").AddComponent<Engine::UI::Image>();
    bar.hitPointsBarFill = Child(root.transform(), "HpFill").AddComponent<Engine::UI::Image>();
    // The health test looks for these exact strings on the bar's images; a unit in battle must
    // show the fill named here.
    bar.unitHitPointsBarBgSprite = "unit bg";
    bar.unitHitPointsBarFillSprite = "unit fill";
    // These names reach the expected results: Floating puts the indicator's name before the text,
    // so "Crit" here is the start of "Crit:-30!". Renaming one breaks the comparisons.
    bar.baseDamageIndicator = AddIndicator(root, "Base");
    bar.critDamageIndicator = AddIndicator(root, "Crit");
    bar.healIndicator = AddIndicator(root, "Heal");
    bar.dodgeIndicator = AddIndicator(root, "Dodge");
    bar.worldAnchor = root.AddComponent<Game::UI::WorldAnchor>();
}

/// A battle harness with a screen canvas holding the info bars; a spider unit and a skeleton enemy
/// are listed before the holder exists.
class InfoBarTest : public ::testing::Test {
protected:
    // Static because it runs in the initialiser of `harness`, before the fixture is complete.
    // Frames of 0.02 seconds set the grain of the timing tests: 0.72 seconds are 36 frames and
    // 0.06 are three more.
    static BattleHarness::Options Options() {
        BattleHarness::Options options;
        options.frameSeconds = 0.02f;
        return options;
    }

    InfoBarTest() {
        unit = harness.PlaceUnit(EntityType::Spider, 2, {-2, 0, 0});
        enemy = harness.PlaceEnemy(EntityType::Skeleton, 1, Engine::Vector3{2, 0, 0});
        canvas = &Engine::UI::Canvas::Create("Canvas");
        Engine::GameObject& object = Child(canvas->transform(), "EntityInfoBars");
        holder = &object.AddComponent<EntityInfoBarsOverlayHolder>();
        // The template is assigned before the injection and the two frames, so it is in place by
        // the time the holder makes its first bars.
        holder->entityInfoBarPrefab = Engine::Template{"EntityInfoBar", &BuildBar};
        harness.scope().InjectGameObject(object);
        harness.StepFrames(2);
    }

    // Throws when the entity has no bar, which ends the test with a clear failure instead of a
    // null dereference. The ASSERT macros can't be used here because they need a function
    // returning void.
    EntityInfoBar& Bar(BattleEntity* entity) {
        EntityInfoBar* bar = holder->FindBar(entity);
        if (bar == nullptr) {
            throw std::logic_error("no bar");
        }
        return *bar;
    }

    /// The texts floating from each indicator of the entity's bar, as "Heal:+12".
    std::vector<std::string> Floating(BattleEntity* entity) {
        std::vector<std::string> shown;
        EntityInfoBar& bar = Bar(entity);
        // The order is fixed as base, crit, heal, dodge, so a list of several texts follows the
        // indicators and not the order in which the events came.
        for (const auto& indicator :
             {bar.baseDamageIndicator, bar.critDamageIndicator, bar.healIndicator, bar.dodgeIndicator}) {
            for (Engine::Transform* child : indicator->transform().children()) {
                const auto* text = child->gameObject().GetComponent<Engine::UI::Text>();
                // Skips the path markers, which have no Text, and texts whose object is switched
                // off, since those aren't on screen.
                if (text != nullptr && child->gameObject().activeSelf()) {
                    shown.push_back(indicator->name() + ":" + text->text);
                }
            }
        }
        return shown;
    }

    // Declared before the harness, so the capture is running while the harness is built and is
    // destroyed after it.
    TestSupport::LogCapture log;
    BattleHarness harness{Options()};
    BattleEntity* unit = nullptr;
    BattleEntity* enemy = nullptr;
    Engine::UI::Canvas* canvas = nullptr;
    EntityInfoBarsOverlayHolder* holder = nullptr;
};

// Which numbers float depends on the side and the sign together, so the table crosses the two and
// adds critical hits. Half of the rows expect nothing at all.
TEST_F(InfoBarTest, UnitsShowHealingAndDodgesEnemiesShowDamage) {
    struct Case {
        const char* what;
        bool onUnit;
        int value;
        bool isCrit;
        std::vector<std::string> shown;
    };
    // The sign carries the meaning: above zero heals, below zero damages. Units show the first and
    // enemies the second. The text keeps the sign, and a critical hit moves to its own indicator
    // with an exclamation mark, so -30 becomes "Crit:-30!" while -7 stays "Base:-7".
    const std::vector<Case> cases = {
        {"a unit healed by 12", true, 12, false, {"Heal:+12"}},
        {"an enemy hit critically for 30", false, -30, true, {"Crit:-30!"}},
        {"an enemy hit for 7", false, -7, false, {"Base:-7"}},
        {"a unit taking damage", true, -15, false, {}},
        {"a unit taking a critical hit", true, -40, true, {}},
        {"an enemy being healed", false, 20, false, {}},
    };
    auto& damage = harness.damage();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BattleEntity* entity = c.onUnit ? unit : enemy;
        // No attack takes place: the event is raised by hand with the numbers of the row, which
        // keeps combat rules and balance data out of the expectations.
        damage.OnUnitHitPointsChangedEvent().Invoke(Engine::Ref<BattleEntity>(entity), c.value, c.isCrit);
        EXPECT_EQ(Floating(entity), c.shown);
        EXPECT_TRUE(Floating(c.onUnit ? enemy : unit).empty()) << "only the entity's own bar";
        // One second is longer than a number lives, so the next row starts with empty bars.
        harness.StepSeconds(1.0);
    }

    // Dodges follow the rule for healing, not for damage: they appear on a unit's bar and leave an
    // enemy's empty.
    damage.OnUnitDodgeEvent().Invoke(Engine::Ref<BattleEntity>(enemy));
    EXPECT_TRUE(Floating(enemy).empty());
    damage.OnUnitDodgeEvent().Invoke(Engine::Ref<BattleEntity>(unit));
    EXPECT_EQ(Floating(unit), std::vector<std::string>{"Dodge:dodge"});
}

TEST_F(InfoBarTest, AFloatingNumberLivesThreeQuartersOfASecond) {
    harness.damage().OnUnitHitPointsChangedEvent().Invoke(Engine::Ref<BattleEntity>(enemy), -5, false);
    ASSERT_EQ(Floating(enemy).size(), 1u);
    // 0.72 seconds fall short of the limit of 0.75 and 0.78 go past it. Both are 0.03 away, more
    // than one frame of 0.02, so the frame grain can't tip the result.
    harness.StepSeconds(0.72);
    EXPECT_EQ(Floating(enemy).size(), 1u);
    harness.StepSeconds(0.06);
    EXPECT_TRUE(Floating(enemy).empty());
}

TEST_F(InfoBarTest, NumbersInQuickSuccessionStartSideBySide) {
    HitPointsChangeIndicator& indicator = *Bar(enemy).baseDamageIndicator;
    // Two offsets for three numbers, so the third has to wrap round to the first offset. No frame
    // is stepped between the events, so all three texts still stand at their starting points when
    // they are read.
    indicator.spreadOffsets = {{0, 0}, {-50, 10}};
    for (const int value : {-5, -7, -9}) {
        harness.damage().OnUnitHitPointsChangedEvent().Invoke(Engine::Ref<BattleEntity>(enemy), value, false);
    }
    // Relies on the children coming in the order the numbers were raised. Positions are compared
    // with the first number's, so the place of the Start marker itself doesn't matter.
    std::vector<Engine::Vector3> starts;
    for (Engine::Transform* child : indicator.transform().children()) {
        if (child->gameObject().activeSelf() &&
            child->gameObject().GetComponent<Engine::UI::Text>() != nullptr) {
            starts.push_back(child->localPosition());
        }
    }
    ASSERT_EQ(starts.size(), 3u);
    EXPECT_NEAR(starts[1].x - starts[0].x, -50.0f, 1e-3f);
    EXPECT_NEAR(starts[1].y - starts[0].y, 10.0f, 1e-3f);
    EXPECT_NEAR(starts[2].x, starts[0].x, 1e-3f) << "round and round";
}

// Follows bars through both ends of their life: those made for entities already listed, one added
// later and one removed by a despawn.
TEST_F(InfoBarTest, BarsLiveAsLongAsTheirEntitiesAreListed) {
    ASSERT_EQ(holder->infoBars.size(), 2u) << "entities listed before the holder get bars too";
    EXPECT_TRUE(Bar(unit).isUnit);
    EXPECT_FALSE(Bar(enemy).isUnit);
    EXPECT_EQ(Bar(unit).worldAnchor->Anchor(), &unit->transform());

    BattleEntity* second = harness.PlaceEnemy(EntityType::Skeleton, 1, Engine::Vector3{4, 0, 0});
    // No frame is stepped before this check: the new bar has to exist as soon as PlaceEnemy
    // returns.
    ASSERT_EQ(holder->infoBars.size(), 3u);
    // Kept as a Ref, which turns false once its object is destroyed; a plain reference would
    // dangle and could not be tested.
    Engine::Ref<EntityInfoBar> bar = Bar(second);
    harness.entities().DespawnEntity(second);
    // The frame lets the removal finish before the count and the Ref are checked.
    harness.StepFrames(1);
    EXPECT_EQ(holder->infoBars.size(), 2u);
    EXPECT_FALSE(bar) << "the bar went with its entity";
}

// The same bars are read before and after the battle begins. The unit's bar swaps its level for
// health, while the enemy's health parts stay hidden in both phases.
TEST_F(InfoBarTest, LevelOutsideBattleAndAUnitsHealthInBattle) {
    EntityInfoBar& unitBar = Bar(unit);
    EntityInfoBar& enemyBar = Bar(enemy);
    EXPECT_EQ(unitBar.levelLabel->text, "2");
    EXPECT_TRUE(unitBar.levelLabel->gameObject().activeSelf());
    EXPECT_FALSE(unitBar.hitPointsBarFill->gameObject().activeSelf());
    EXPECT_FALSE(enemyBar.hitPointsBarBg->gameObject().activeSelf());

    harness.PrepareForBattle();
    // The damage is a share of the maximum, so the expected fill doesn't depend on the unit's
    // actual hit points: 1 - 1/4 = 0.75.
    unit->HitPoints()->Damage(unit->HitPoints()->MaxHitPoints() / 4.0f);
    harness.StepFrames(1);
    EXPECT_FALSE(unitBar.levelLabel->gameObject().activeSelf());
    EXPECT_FALSE(unitBar.levelLabelBg->gameObject().activeSelf());
    EXPECT_TRUE(unitBar.hitPointsBarBg->gameObject().activeSelf());
    EXPECT_EQ(unitBar.hitPointsBarFill->sprite, "unit fill");
    EXPECT_NEAR(unitBar.hitPointsBarFill->fillAmount, 0.75f, 0.01f);
    EXPECT_FALSE(enemyBar.hitPointsBarFill->gameObject().activeSelf()) << "enemies show no health bar";
}

} // namespace
} // namespace BattleScreenTest
