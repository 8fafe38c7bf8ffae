/*
 * Plays battles from placement to outcome and also watches single decisions of a unit on the way.
 * Fight builds a fresh harness from a seed, places both sides, runs the battle and returns its
 * outcome, which the whole-battle tests compare with an expected winner or with a second run. The
 * behaviour tests use the fixture instead: they settle the entities, then step a few frames or
 * seconds and read the target, state and position of one spider.
 */
#include "BattleFixture.h"
#include "battle/EntityBaseStateMachine.h"

namespace BattleTest {
namespace {

using Game::Battle::BattleOutcome;
using Game::Battle::EntityState;

// A group of equal fighters; one side of a battle is a list of such groups.
struct Army {
    EntityType type;
    int level;
    int count;
};

// Units stand in a row from x = -3, each 1.2 further on, with z switching between 0 and 1 inside a
// group. The count starts anew per group: for kStrongArmy x runs from -3 to 3 and z is 0, 1, 0, 1,
// 0, 0. Enemies are placed without a position, which leaves the spot to the harness.
BattleOutcome Fight(std::uint64_t seed, const std::vector<Army>& units, const std::vector<Army>& enemies) {
    BattleHarness::Options options;
    options.seed = seed;
    BattleHarness harness(options);
    float x = -3.0f;
    for (const Army& army : units) {
        for (int i = 0; i < army.count; ++i) {
            // EXPECT and not ASSERT, because ASSERT returns without a value and so does not
            // compile in a function that returns an outcome.
            EXPECT_NE(harness.PlaceUnit(army.type, army.level, {x, 0, static_cast<float>(i % 2)}), nullptr);
            x += 1.2f;
        }
    }
    for (const Army& army : enemies) {
        for (int i = 0; i < army.count; ++i) {
            EXPECT_NE(harness.PlaceEnemy(army.type, army.level), nullptr);
        }
    }
    // The limit of 120 s counts as an outcome of its own, so a test that expects Units or Enemies
    // as winner also proves that the battle was decided in time.
    return harness.Run(120.0f);
}

const std::vector<Army> kStrongArmy{{EntityType::Spider, 5, 2},
                                    {EntityType::SkeletonArcher, 5, 2},
                                    {EntityType::Wizard, 4, 1},
                                    {EntityType::Druid, 4, 1}};
const std::vector<Army> kWeakWave{{EntityType::Skeleton, 1, 3}, {EntityType::Zerg, 1, 2}};

TEST(WholeBattleTest, StrongArmyBeatsWeakWave) {
    const BattleOutcome outcome = Fight(3, kStrongArmy, kWeakWave);
    EXPECT_EQ(outcome.winner, BattleOutcome::Winner::Units);
    EXPECT_TRUE(outcome.enemies.empty());
    EXPECT_FALSE(outcome.units.empty());
    // Rules out a battle that is decided at once, for example because no enemy ever took part.
    EXPECT_GT(outcome.seconds, 1.0f);
}

TEST(WholeBattleTest, WeakArmyLosesToStrongWave) {
    const BattleOutcome outcome =
        Fight(3, {{EntityType::Spider, 1, 1}, {EntityType::SkeletonArcher, 1, 1}},
              {{EntityType::Golem, 5, 2}, {EntityType::Ninja, 5, 2}, {EntityType::Healer, 5, 1}});
    EXPECT_EQ(outcome.winner, BattleOutcome::Winner::Enemies);
    EXPECT_TRUE(outcome.units.empty());
    EXPECT_FALSE(outcome.enemies.empty());
}

// Times and hit points are compared for exact equality, since a repeat with the same seed may not
// drift even by a rounding error. Survivors are compared by their place in the list, so their
// order has to repeat too.
TEST(WholeBattleTest, SameSeedGivesTheSameBattle) {
    const std::vector<Army> even{{EntityType::Spider, 2, 2}, {EntityType::Assassin, 2, 1}};
    const std::vector<Army> wave{{EntityType::Skeleton, 2, 3}, {EntityType::Gargoyle, 2, 2}};
    const BattleOutcome first = Fight(11, even, wave);
    const BattleOutcome second = Fight(11, even, wave);
    EXPECT_EQ(first.winner, second.winner);
    EXPECT_EQ(first.seconds, second.seconds);
    // The sizes are asserted because the loops below index both runs with the length of the first;
    // going on after a mismatch could read past the end.
    ASSERT_EQ(first.units.size(), second.units.size());
    ASSERT_EQ(first.enemies.size(), second.enemies.size());
    for (std::size_t i = 0; i < first.units.size(); ++i) {
        EXPECT_EQ(first.units[i].hitPoints, second.units[i].hitPoints);
    }
    for (std::size_t i = 0; i < first.enemies.size(); ++i) {
        EXPECT_EQ(first.enemies[i].hitPoints, second.enemies[i].hitPoints);
    }
}

class BehaviourTest : public BattleFixture {};

TEST_F(BehaviourTest, AttackerGoesIdleWhenItsTargetDropsAndThenPicksTheNextLivingOne) {
    BattleEntity& spider = Unit(EntityType::Spider, {0, 0, 0}, 6);
    BattleEntity& first = Enemy(EntityType::Skeleton, {1, 0, 0});
    BattleEntity& second = Enemy(EntityType::Golem, {4, 0, 0}, 5);
    Settle();
    // One hit point left means the first hit that gets through kills, so the second of stepping
    // below is enough for the skeleton to drop.
    first.HitPoints()->SetCurrentHitPoints(1.0f);
    spider.StateMachine()->PrepareForBattle();
    // Idle → finds the nearest, chases (already in range) → attacks.
    harness->StepFrames(3);
    EXPECT_EQ(spider.StateMachine()->TargetEntity(), &first);
    harness->StepSeconds(1.0);
    EXPECT_TRUE(first.HitPoints()->IsDead());
    // Two frames are allowed for letting go of the dead target and choosing the golem 4 away. The
    // state checked at the end shows that the spider has already left Idle again.
    harness->StepFrames(2);
    EXPECT_EQ(spider.StateMachine()->TargetEntity(), &second);
    EXPECT_NE(spider.StateMachine()->State(), EntityState::Idle);
}

TEST_F(BehaviourTest, TargetWalkingOutOfRangeIsChasedAgain) {
    BattleEntity& spider = Unit(EntityType::Spider, {0, 0, 0});
    BattleEntity& enemy = Enemy(EntityType::Golem, {1, 0, 0}, 5);
    Settle();
    spider.StateMachine()->PrepareForBattle();
    harness->StepFrames(3);
    // The rest only means something if the spider is really attacking, so the test stops here when
    // it is not.
    ASSERT_EQ(spider.StateMachine()->State(), EntityState::AttackTarget);
    // Moves the golem from 1 to 6 away in one go. The spider must keep it as its target and change
    // only its state, back to chasing.
    enemy.transform().SetPosition({6, 0, 0});
    harness->StepFrames(2);
    EXPECT_EQ(spider.StateMachine()->TargetEntity(), &enemy);
    EXPECT_EQ(spider.StateMachine()->State(), EntityState::ChaseTarget);
    harness->StepSeconds(3.0);
    // The bound is on the gap between the two and not on a position, so it also holds if the golem
    // moves. The gap has to shrink from about 6 to under 2 within the 3 s.
    EXPECT_LT(Vector3::Distance(spider.transform().position(), enemy.transform().position()), 2.0f);
}

TEST_F(BehaviourTest, UnitOnTheBoardStaysWhileDraggedAndWalksBackToItsNewCellWhenReleased) {
    BattleEntity& spider = Unit(EntityType::Spider, {0, 0, 0});
    Settle();
    // Grabbed before the new cell is set, so that the change of cell comes while the unit is held;
    // it may act on it only after PutBack.
    spider.StateMachine()->GrabToDrag();
    spider.StateMachine()->SetStartPosition({3, 0, 0});
    harness->StepSeconds(1.0);
    // The tolerances differ on purpose of the check: a held unit may not move at all, hence 0.01,
    // while a unit that walks back only has to end up near its cell, hence 0.3 below.
    EXPECT_LT(Vector3::Distance(spider.transform().position(), {0, 0, 0}), 0.01f);
    spider.StateMachine()->PutBack(false);
    harness->StepSeconds(3.0);
    EXPECT_LT(Vector3::Distance(spider.transform().position(), {3, 0, 0}), 0.3f);
    EXPECT_FALSE(spider.StateMachine()->EntityDragged());
}

} // namespace
} // namespace BattleTest
