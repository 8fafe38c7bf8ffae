/*
 * Starts waves on a real battle controller and checks what becomes of the board, the fighters, the
 * saved progress and the start button. Tests write units and progress first and then call Open, so
 * the board comes up from the saved state. StartWave then moves the units off the board into the
 * battle's own list and brings in the enemies. Outcomes are read from the controller, from the
 * progress slot and from what the fixture recorded, such as enemiesChanged, waveEnds and
 * battleEnds.
 */
#include "battle/EntityBaseStateMachine.h"
#include "battle/effects/EntityShieldViewController.h"
#include "buffs/EntityBuffType.h"
#include "location/waves/BattleControllerFixture.h"

namespace BattleControllerTest {
namespace {

using Engine::LogType;
using Game::Buffs::EntityBuffType;

using WaveStartTest = BattleControllerFixture;

TEST_F(WaveStartTest, TakesTheUnitsOffTheBoardWithTheirCellBuffsAndSendsEveryoneIntoBattle) {
    SaveUnit(EntityType::Spider, 1, 0, 0);
    SaveUnit(EntityType::Spider, 1, 3, 2);
    // Cell (3, 2) carries the Shield buff, so the unit on it must enter the battle with a shield
    // view, while the one at (0, 0) shows that no shield appears without the buff.
    Board().UnlockCell(3, 2, EntityBuffType::Shield);
    Open();
    // The pointers are taken before the wave starts, because UnitAt returns null for both cells
    // afterwards.
    BattleEntity* plain = UnitAt(0, 0);
    BattleEntity* shielded = UnitAt(3, 2);
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(shielded, nullptr);

    battle->StartWave();

    EXPECT_EQ(battle->Units(), (std::vector<BattleEntity*>{plain, shielded})) << "in the grid's cell order";
    EXPECT_EQ(UnitAt(0, 0), nullptr);
    EXPECT_EQ(UnitAt(3, 2), nullptr);
    EXPECT_EQ(units->UnitsCount().Value(), 0);
    EXPECT_NE(shielded->GetComponent<Game::Battle::EntityShieldViewController>(), nullptr);
    EXPECT_EQ(plain->GetComponent<Game::Battle::EntityShieldViewController>(), nullptr);
    ASSERT_EQ(battle->Enemies().size(), 2u);
    for (BattleEntity* entity : {plain, shielded, battle->Enemies()[0], battle->Enemies()[1]}) {
        EXPECT_TRUE(entity->StateMachine()->EntityInBattle());
    }
    EXPECT_EQ(battle->EnemyCount(), 2);
    EXPECT_TRUE(battle->IsWaveInProgress().Value());
    EXPECT_EQ(Progress().LocationState->Value(), LocationState::BattleInProgress);
    EXPECT_EQ(Progress().WaveAttemptsCount->Value(), 1);
    EXPECT_EQ(cameraTargets, (std::vector{Game::Camera::CameraMoveAreaType::Battle}));
    EXPECT_EQ(analytics.calls,
              (std::vector{RecordingAnalytics::Call{RecordingAnalytics::Kind::Started, 0, 1, true}}));

    // The listener joins after the start, so it can hear just the two hits below: one on a unit,
    // which counts, and one on an enemy, which must not.
    int hitPointChanges = 0;
    battle->OnUnitHPChangedEvent.AddListener([&hitPointChanges] { ++hitPointChanges; });
    plain->HitPoints()->Damage(1.0f);
    battle->Enemies()[0]->HitPoints()->Damage(1.0f);
    EXPECT_EQ(hitPointChanges, 1) << "units only";
}

TEST_F(WaveStartTest, EnemiesSpawnOnTheRingFacingBackAndReportEveryChangeWithTheSpawnedCount) {
    Progress().CurrentWave->SetValue(1); // one Skeleton, then a row that sends nobody
    SaveUnit(EntityType::Spider, 1, 0, 0);
    Open();
    int started = 0;
    battle->OnBattleStartEvent.AddListener([&started] { ++started; });

    battle->StartWave();

    ASSERT_EQ(battle->Enemies().size(), 1u);
    const BattleEntity& enemy = *battle->Enemies()[0];
    EXPECT_EQ(enemy.Type(), EntityType::Skeleton);
    const Engine::Vector3 position = enemy.transform().position();
    const float distance = Engine::Vector3::Distance(position, harness->spawnRing().center);
    EXPECT_GE(distance, harness->spawnRing().MinRadius() - 1e-3f);
    // With x and z drawn separately, both can reach MaxRadius at once. The farthest point is then
    // a corner at MaxRadius times the square root of 2, about 1.4142, and 1.4143 leaves a little
    // room for rounding.
    EXPECT_LE(distance, harness->spawnRing().MaxRadius() * 1.4143f); // x and z are drawn independently
    EXPECT_NEAR(enemy.transform().forward().z, -1.0f, 1e-4f);
    // Spawn rows (the one of count 0 too), unit preparation, then each enemy entering the battle.
    EXPECT_EQ(enemiesChanged, (std::vector<std::pair<int, int>>{{0, 1}, {0, 1}, {0, 1}, {1, 1}}));
    EXPECT_EQ(started, 1);
}

TEST_F(WaveStartTest, AWavePastTheEndOfTheLocationStartsEmptyAndIsWonByAnyUnit) {
    Progress().CurrentWave->SetValue(7);
    SaveUnit(EntityType::Spider, 1, 0, 0);
    Open();

    battle->StartWave();
    EXPECT_TRUE(battle->Enemies().empty());
    // The start itself decides nothing here; the win of one unit against no enemies is reported
    // once a frame has run.
    Step();

    // The event carries 8, one more than the CurrentWave of 7 set above.
    EXPECT_EQ(waveEnds, (std::vector<std::pair<bool, int>>{{true, 8}}));
}

TEST_F(WaveStartTest, ASecondStartWhileTheWaveRunsChangesNothing) {
    SaveUnit(EntityType::Spider, 1, 0, 0);
    Open();
    battle->StartWave();
    // This is a copy, so the comparison after the second start also catches a list that was
    // refilled or reordered in place.
    const std::vector<BattleEntity*> fighting = battle->Units();

    battle->StartWave();
    // A frame is run so that a battle end caused by the second start would have a chance to show
    // up in battleEnds.
    Step();

    EXPECT_TRUE(log.Contains(LogType::Warning, "Start wave '0' ignored: a wave is in progress."));
    EXPECT_EQ(battle->Units(), fighting);
    EXPECT_EQ(battle->Enemies().size(), 2u);
    EXPECT_EQ(Progress().WaveAttemptsCount->Value(), 1);
    EXPECT_TRUE(battleEnds.empty());
}

// The parameter is the number of units saved on the board before it opens.
class StartButtonTest : public BattleControllerFixture, public ::testing::WithParamInterface<int> {};

TEST_P(StartButtonTest, FollowsTheNumberOfUnitsOnTheBoard) {
    const int saved = GetParam();
    for (int i = 0; i < saved; ++i) {
        SaveUnit(EntityType::Spider, 1, i, 0);
    }
    Open();
    EXPECT_EQ(battle->StartBattleButtonState().Value(), saved > 0);
    EXPECT_TRUE(battle->AutoEnableStartBattleButton().Value());

    // With 0 saved units this spawn turns the button from off to on; with 1 or 3 it must leave it
    // on.
    ASSERT_TRUE(units->TrySpawnUnit(EntityType::Spider, 1));
    EXPECT_TRUE(battle->StartBattleButtonState().Value()) << "a bought unit counts";

    battle->StartWave();
    EXPECT_FALSE(battle->StartBattleButtonState().Value()) << "the units left the board";
}

// The values cover an empty board, a single unit and several units.
INSTANTIATE_TEST_SUITE_P(SavedUnits, StartButtonTest, ::testing::Values(0, 1, 3));

TEST_F(WaveStartTest, DisposeTakesTheControllersListenersOffTheBoardAndTheFighters) {
    SaveUnit(EntityType::Spider, 1, 0, 0);
    Open();
    battle->StartWave();
    int hitPointChanges = 0;
    // Subscribed before Dispose, so the counter would still move if damage to a fighter were
    // passed on through the controller.
    battle->OnUnitHPChangedEvent.AddListener([&hitPointChanges] { ++hitPointChanges; });

    battle->Dispose();
    // Units() keeps its entries after Dispose, which lets the test hurt a fighter directly. The
    // same hit on a live controller raises the event.
    battle->Units()[0]->HitPoints()->Damage(1.0f);
    Kill({battle->Enemies()[0]});
    // On a live controller a spawned unit switches the start button on, as StartButtonTest shows.
    // Here the button must stay off, because the board's changes no longer reach it.
    ASSERT_TRUE(units->TrySpawnUnit(EntityType::Spider, 1));

    EXPECT_EQ(hitPointChanges, 0);
    EXPECT_EQ(Resource("coin"), 0.0);
    EXPECT_FALSE(battle->StartBattleButtonState().Value());
}

} // namespace
} // namespace BattleControllerTest
