#include "BattleFixture.h"

namespace BattleTest {
namespace {

using Game::Battle::BattleOutcome;

struct FaceOffCase {
    const char* name;
    EntityType unit;
    Engine::Vector3 unitAt;
    EntityType enemy;
    Engine::Vector3 enemyAt;
};

class FaceOff : public ::testing::TestWithParam<FaceOffCase> {};

// Two melee fighters a little farther apart than their attack distance walk at each other. The crowd's
// avoidance treats each one's destination (the other's centre) as an obstacle in the way; they must still
// close in and fight it out instead of standing face to face for good.
TEST_P(FaceOff, TwoMeleeFightersCloseInAndFightItOut) {
    BattleHarness harness(BattleHarness::Options{});
    ASSERT_NE(harness.PlaceUnit(GetParam().unit, 3, GetParam().unitAt), nullptr);
    ASSERT_NE(harness.PlaceEnemy(GetParam().enemy, 1, GetParam().enemyAt), nullptr);

    const BattleOutcome outcome = harness.Run(60.0f);

    EXPECT_NE(outcome.winner, BattleOutcome::Winner::TimeLimit) << "still facing each other after 60 s";
}

INSTANTIATE_TEST_SUITE_P(Melee, FaceOff,
                         ::testing::Values(FaceOffCase{"SpiderAndGargoyle",
                                                       EntityType::Spider,
                                                       {0.10f, 0.0f, 0.02f},
                                                       EntityType::Gargoyle,
                                                       {-0.99f, 0.0f, -0.69f}},
                                           FaceOffCase{"SpiderAndSkeleton",
                                                       EntityType::Spider,
                                                       {0.0f, 0.0f, 0.0f},
                                                       EntityType::Skeleton,
                                                       {1.4f, 0.0f, 0.0f}},
                                           FaceOffCase{"AssassinAndGolem",
                                                       EntityType::Assassin,
                                                       {0.0f, 0.0f, 0.0f},
                                                       EntityType::Golem,
                                                       {0.0f, 0.0f, 1.9f}}),
                         [](const ::testing::TestParamInfo<FaceOffCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace BattleTest
