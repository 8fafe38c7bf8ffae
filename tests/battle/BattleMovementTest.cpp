#include "BattleFixture.h"
#include "battle/EntityMovement.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"

#include <cmath>
#include <ostream>
#include <string>

namespace BattleTest {
namespace {

using Game::Battle::EntityMovement;
using Game::Battle::TargetType;

Engine::NavMeshAgent& AgentOf(const BattleEntity& entity) {
    EXPECT_NE(entity.Movement(), nullptr);
    EXPECT_NE(entity.Movement()->Agent(), nullptr);
    return *entity.Movement()->Agent();
}

float FlatDistance(Vector3 a, Vector3 b) {
    return Vector3::Distance(a.Flat(), b.Flat());
}

// ---- re-planning of a chase ---------------------------------------------------------------------------

struct ReplanCase {
    const char* name;
    Vector3 first;  ///< The point chased first.
    Vector3 second; ///< Where it is the next time it is asked for.
    bool replans;
};

void PrintTo(const ReplanCase& c, std::ostream* os) {
    *os << c.name;
}

class ChaseReplanTest : public BattleFixture, public ::testing::WithParamInterface<ReplanCase> {};

// The chaser stands at the origin; a point that moved less than the larger of 0.15 m and a tenth of the
// way still to go keeps the old path, one that moved more gets a new one.
TEST_P(ChaseReplanTest, NewPathOnlyWhenTheTargetMovedFarEnough) {
    const ReplanCase& c = GetParam();
    BattleEntity& chaser = Unit(EntityType::Spider, {0, 0, 0});
    Settle();
    EntityMovement& movement = *chaser.Movement();
    Engine::NavMeshAgent& agent = AgentOf(chaser);

    movement.MoveTo(c.first);
    ASSERT_TRUE(agent.hasPath()) << c.name;
    ASSERT_TRUE(agent.destination().has_value()) << c.name;
    EXPECT_LT(FlatDistance(*agent.destination(), c.first), 0.01f) << c.name;

    movement.MoveTo(c.second);
    ASSERT_TRUE(agent.hasPath()) << c.name;
    const Vector3 expected = c.replans ? c.second : c.first;
    EXPECT_LT(FlatDistance(*agent.destination(), expected), 0.01f) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Thresholds, ChaseReplanTest,
    ::testing::Values(
        // Ten metres to go: a tenth of that (1 m) rules.
        ReplanCase{"farSmallMove", {10, 0, 0}, {10, 0, 0.9f}, false},
        ReplanCase{"farLargeMove", {10, 0, 0}, {10, 0, 1.1f}, true},
        ReplanCase{"farMoveAlongTheWay", {10, 0, 0}, {9.2f, 0, 0}, false},
        // The share is of the way left to the new point: 1.1 m of 8.9 m is more than a tenth.
        ReplanCase{"farMoveTowardsTheChaser", {10, 0, 0}, {8.9f, 0, 0}, true},
        // One metre to go: the 0.15 m floor rules.
        ReplanCase{"nearSmallMove", {1, 0, 0}, {1, 0, 0.12f}, false},
        ReplanCase{"nearLargeMove", {1, 0, 0}, {1, 0, 0.2f}, true},
        // Heights do not count, only the way over the ground.
        ReplanCase{"onlyHeightChanged", {5, 0, 0}, {5, 1.0f, 0}, false}),
    [](const auto& info) { return std::string(info.param.name); });

class ChaseTest : public BattleFixture {};

// A target that creeps a little each time is never let out of the path's reach: the comparison is made
// with the point the path was planned for, not with the last point asked for.
TEST_F(ChaseTest, CreepingTargetIsReplannedOnceItHasMovedFarEnoughInTotal) {
    BattleEntity& chaser = Unit(EntityType::Spider, {0, 0, 0});
    Settle();
    EntityMovement& movement = *chaser.Movement();
    Engine::NavMeshAgent& agent = AgentOf(chaser);

    Vector3 target{8, 0, 0};
    movement.MoveTo(target);
    ASSERT_TRUE(agent.hasPath());
    int replans = 0;
    Vector3 planned = *agent.destination();
    for (int i = 0; i < 40; ++i) {
        target.z += 0.1f;
        movement.MoveTo(target);
        ASSERT_TRUE(agent.destination().has_value());
        if (FlatDistance(*agent.destination(), planned) > 0.01f) {
            ++replans;
            planned = *agent.destination();
        }
        const float distance = FlatDistance(chaser.transform().position(), target);
        EXPECT_LE(FlatDistance(planned, target), std::max(0.15f, 0.1f * distance) + 0.01f) << i;
    }
    EXPECT_GE(replans, 3);
    EXPECT_LT(replans, 40);
}

// Once the path has been dropped, even the very same point is planned for again.
TEST_F(ChaseTest, StoppedChaserPlansAgainForTheSamePoint) {
    BattleEntity& chaser = Unit(EntityType::Spider, {0, 0, 0});
    Settle();
    EntityMovement& movement = *chaser.Movement();
    Engine::NavMeshAgent& agent = AgentOf(chaser);

    for (int round = 0; round < 3; ++round) {
        movement.MoveTo({4, 0, 0});
        ASSERT_TRUE(agent.hasPath()) << round;
        EXPECT_LT(FlatDistance(*agent.destination(), {4, 0, 0}), 0.01f) << round;
        movement.StopMoving();
        EXPECT_FALSE(agent.hasPath()) << round;
        EXPECT_TRUE(movement.IsMovingStopped()) << round;
        harness->StepFrames(1);
    }
}

// ---- target list --------------------------------------------------------------------------------------

class TargetListTest : public BattleFixture {
protected:
    BattleEntity* Nearest(const BattleEntity& from) {
        float range = 0.0f;
        return harness->entities().FindTarget(from.transform(), TargetType::EnemyStateMachine, false, range);
    }
};

TEST_F(TargetListTest, DespawnedEntitiesAreNeverFoundAndNewOnesAre) {
    BattleEntity& unit = Unit(EntityType::Spider, {0, 0, 0});
    BattleEntity* near = &Enemy(EntityType::Skeleton, {2, 0, 0});
    BattleEntity& far = Enemy(EntityType::Skeleton, {6, 0, 0});
    Settle();
    ASSERT_EQ(Nearest(unit), near);

    // Gone from the list at once, before the object itself is destroyed at the end of the frame.
    harness->entities().DespawnEntity(near);
    EXPECT_EQ(Nearest(unit), &far);
    harness->StepFrames(1);
    EXPECT_EQ(Nearest(unit), &far);

    // A new entity is a candidate as soon as it has come to life.
    BattleEntity& newcomer = Enemy(EntityType::Zerg, {-1, 0, 0});
    Settle(); // its hit points fill up in its first frame; until then it counts as dead
    EXPECT_EQ(Nearest(unit), &newcomer);

    // The first item of the list goes: the list is as long as before after one more spawn.
    harness->entities().DespawnEntity(&unit);
    BattleEntity& otherUnit = Unit(EntityType::Spider, {5, 0, 0});
    Settle(); // its hit points fill up in its first frame; until then it counts as dead
    EXPECT_EQ(Nearest(otherUnit), &far);
    float range = 0.0f;
    EXPECT_EQ(
        harness->entities().FindTarget(newcomer.transform(), TargetType::UnitStateMachine, false, range),
        &otherUnit);

    // An object destroyed behind the controller's back is skipped, not read.
    Engine::DestroyImmediate(&far.gameObject());
    EXPECT_EQ(Nearest(otherUnit), &newcomer);
    Engine::DestroyImmediate(&newcomer.gameObject());
    EXPECT_EQ(Nearest(otherUnit), nullptr);
}

TEST_F(TargetListTest, ManySpawnsAndDespawnsKeepTheSearchRight) {
    BattleEntity& unit = Unit(EntityType::Spider, {0, 0, 0});
    std::vector<BattleEntity*> enemies;
    for (int i = 0; i < 12; ++i) {
        const float angle = static_cast<float>(i) * 0.5f;
        const float radius = 2.0f + static_cast<float>(i) * 0.5f;
        enemies.push_back(
            &Enemy(EntityType::Skeleton, {radius * std::cos(angle), 0, radius * std::sin(angle)}));
    }
    Settle();
    // Remove the nearest each round and add a farther one: the nearest remaining is always found.
    for (int round = 0; round < 10; ++round) {
        ASSERT_EQ(Nearest(unit), enemies.front()) << round;
        harness->entities().DespawnEntity(enemies.front());
        enemies.erase(enemies.begin());
        enemies.push_back(&Enemy(EntityType::Skeleton, {0, 0, 9.0f + static_cast<float>(round) * 0.3f}));
        harness->StepFrames(1);
    }
    ASSERT_EQ(Nearest(unit), enemies.front());
}

// ---- crowded battle -----------------------------------------------------------------------------------

int DeepOverlaps(const std::vector<BattleEntity*>& entities) {
    int count = 0;
    for (std::size_t i = 0; i < entities.size(); ++i) {
        for (std::size_t j = i + 1; j < entities.size(); ++j) {
            const Engine::NavMeshAgent& a = AgentOf(*entities[i]);
            const Engine::NavMeshAgent& b = AgentOf(*entities[j]);
            if (!a.isOnNavMesh() || !b.isOnNavMesh()) {
                continue;
            }
            if (FlatDistance(a.transform().position(), b.transform().position()) <
                0.5f * (a.radius() + b.radius())) {
                ++count;
            }
        }
    }
    return count;
}

class CrowdedBattleTest : public ::testing::TestWithParam<std::uint64_t> {};

// A hundred fighters meet in the middle; after the first seconds no two of them may stand more than half
// inside each other.
TEST_P(CrowdedBattleTest, HundredFightersDoNotOverlapDeeply) {
    BattleHarness::Options options;
    options.seed = GetParam();
    BattleHarness harness(options);
    // No kind that leaps behind its target: a leap puts it onto another fighter until the next step.
    const EntityType unitKinds[] = {EntityType::Spider, EntityType::Druid, EntityType::SkeletonArcher};
    const EntityType enemyKinds[] = {EntityType::Skeleton, EntityType::Zerg, EntityType::Gargoyle};
    for (int i = 0; i < 50; ++i) {
        const Vector3 at{-4.5f + static_cast<float>(i % 10) * 1.0f, 0,
                         -2.0f + static_cast<float>(i / 10) * 1.0f};
        ASSERT_NE(harness.PlaceUnit(unitKinds[i % 3], 2, at), nullptr);
        ASSERT_NE(harness.PlaceEnemy(enemyKinds[i % 3], 2), nullptr);
    }
    harness.PrepareForBattle();
    harness.StepSeconds(3.0);
    int worst = 0;
    int fightersSeen = 0;
    for (int frame = 0; frame < 300; ++frame) {
        harness.StepFrames(1);
        std::vector<BattleEntity*> fighters = harness.Units();
        const std::vector<BattleEntity*> enemies = harness.Enemies();
        fighters.insert(fighters.end(), enemies.begin(), enemies.end());
        fightersSeen = std::max(fightersSeen, static_cast<int>(fighters.size()));
        worst = std::max(worst, DeepOverlaps(fighters));
    }
    EXPECT_GT(fightersSeen, 60);
    EXPECT_EQ(worst, 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, CrowdedBattleTest, ::testing::Values(7u, 11u, 23u));

} // namespace
} // namespace BattleTest
