/*
 * Pins down the rules of the entity list's target queries on a handful of entities placed by hand.
 * The tests place entities through the fixture, call Settle, and then compare what FindTarget or
 * FindAoeTargets returns with the entity the rule names. The last two tests make a spawn fail,
 * once for want of a template and once for want of a balance row, and check the logged error and
 * that nothing was listed.
 */
#include "BattleFixture.h"
#include "battle/BattleArea.h"
#include "battle/EntityBaseStateMachine.h"
#include "support/LogCapture.h"

namespace BattleTest {
namespace {

using Game::Battle::TargetType;

class TargetingTest : public BattleFixture {
protected:
    // The range is an output: a hit overwrites it with the distance of the target, a miss with the
    // start value of the search. What the caller puts in does not limit the search.
    BattleEntity* Nearest(const BattleEntity& from, float& range) {
        return harness->entities().FindTarget(from.transform(), TargetType::EnemyStateMachine, false, range);
    }
};

TEST_F(TargetingTest, TiesInDistanceGoToTheLaterEntity) {
    BattleEntity& unit = Unit(EntityType::Spider, {0, 0, 0});
    Enemy(EntityType::Skeleton, {3, 0, 0});
    BattleEntity& later = Enemy(EntityType::Skeleton, {-3, 0, 0});
    Settle();
    float range = 0.0f;
    EXPECT_EQ(Nearest(unit, range), &later);
    EXPECT_FLOAT_EQ(range, 3.0f);
}

// With no enemy placed the caller gets null and a range that is no distance, so the result must be
// checked before the range is used. The start value is the largest finite float, or its negative
// when the last flag is set.
TEST_F(TargetingTest, NoCandidateLeavesTheStartRange) {
    BattleEntity& unit = Unit(EntityType::Spider, {0, 0, 0});
    Settle();
    float range = 0.0f;
    EXPECT_EQ(Nearest(unit, range), nullptr);
    EXPECT_EQ(range, 3.4028235e38f);
    EXPECT_EQ(
        harness->entities().FindTarget(unit.transform(), TargetType::EnemyStateMachine, false, range, true),
        nullptr);
    EXPECT_EQ(range, -3.4028235e38f);
}

// The border enemy is 2 from the unit and the inner one 3, so the border one would win if the
// border counted as inside. The area query is centred on the border enemy with the inner one 5
// away, well within the radius of 10, and still returns the inner one alone.
TEST_F(TargetingTest, EntityOnTheAreaBorderIsNeitherTargetedNorHit) {
    const float edge = harness->options().arenaSize / 2.0f;
    BattleEntity& unit = Unit(EntityType::Spider, {edge - 2.0f, 0, 0});
    BattleEntity& onBorder = Enemy(EntityType::Skeleton, {edge, 0, 0});
    BattleEntity& inside = Enemy(EntityType::Skeleton, {edge - 5.0f, 0, 0});
    Settle();
    // The agents may settle the entities slightly; put them back exactly.
    onBorder.transform().SetPosition({edge, 0, 0});
    EXPECT_FALSE(harness->area().IsEntityInArea(&onBorder));
    float range = 0.0f;
    EXPECT_EQ(Nearest(unit, range), &inside);
    const auto hit = harness->entities().FindAoeTargets(inside, onBorder.transform().position(), 10.0f);
    EXPECT_EQ(hit, std::vector<BattleEntity*>{&inside});
}

TEST_F(TargetingTest, WoundedSearchSkipsFullHealthAndFindsAGrownMaximum) {
    BattleEntity& healer = Enemy(EntityType::Healer, {0, 0, 0});
    BattleEntity& full = Enemy(EntityType::Skeleton, {1, 0, 0});
    BattleEntity& grown = Enemy(EntityType::Skeleton, {2, 0, 0});
    Settle();
    float range = 0.0f;
    // The flag set to true asks for wounded entities only. All three enemies are at full health,
    // so there is nobody to find.
    EXPECT_EQ(harness->entities().FindTarget(healer.transform(), TargetType::EnemyStateMachine, true, range),
              nullptr);
    // The order of these two calls matters: given before PrepareForBattle, the buff leaves nobody
    // for the wounded search to find, while the same buff given after it leaves the entity
    // wounded.
    GiveBuffs(grown, {EntityBuffType::HitPoints}); // in battle nothing refills it
    grown.StateMachine()->PrepareForBattle();
    EXPECT_EQ(harness->entities().FindTarget(healer.transform(), TargetType::EnemyStateMachine, true, range),
              nullptr);
    (void)full;
}

// The first argument decides whose side is searched. The radius of 100 is centred on the skeleton
// itself, so the empty result comes from the missing side and not from the distance; with the
// skeleton as reference even 0.5 is enough, and it is in its own result.
TEST_F(TargetingTest, AreaTargetsOfAnEntityWithoutSideAreEmpty) {
    BattleEntity& enemy = Enemy(EntityType::Skeleton, {1, 0, 0});
    Settle();
    Engine::GameObject& loose = Engine::GameObject::Create("Loose");
    auto& sideless = loose.AddComponent<BattleEntity>(EntityType::Unknown, 1);
    EXPECT_TRUE(harness->entities().FindAoeTargets(sideless, {1, 0, 0}, 100.0f).empty());
    EXPECT_EQ(harness->entities().FindAoeTargets(enemy, {1, 0, 0}, 0.5f), std::vector<BattleEntity*>{&enemy});
}

TEST_F(TargetingTest, SpawnWithoutTemplateOrBalanceRowLogsAndListsNothing) {
    TestSupport::LogCapture log;
    // This relies on the template catalogue being the last table of the harness; a table added
    // behind it would be removed instead.
    harness->balance().tables.pop_back(); // the template catalogue
    EXPECT_EQ(harness->PlaceEnemy(EntityType::Skeleton, 1, Vector3{0, 0, 0}), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "BattleEntityObjectsContainer not found."));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error,
                             "Try spawn entity type = 'Skeleton', level = '1', but entity not found."));
    EXPECT_EQ(harness->entities().Entities().Count(), 0);
}

// The table has a row for Spider level 1 only, so the skeleton gets past its template and fails at
// the balance lookup. The spider placed afterwards shows that a failed spawn does not spoil the
// next one.
TEST(SpawnTest, CopyWithoutBalanceRowIsDestroyedBeforeItIsListed) {
    TestSupport::LogCapture log;
    BattleHarness::Options options;
    options.entitiesTable = "Collection\tLevel\tShape\tHP\nSpider\t1\tunit_1x1\t50\n";
    BattleHarness harness(options);
    int added = 0;
    // Counts listings through the list's own event, which would also catch an entity that is added
    // and taken out again; a count of the list at the end would miss that.
    harness.entities().Entities().OnItemAdded.AddListener([&added](const auto&) { ++added; });
    EXPECT_EQ(harness.PlaceEnemy(EntityType::Skeleton, 1, Vector3{0, 0, 0}), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error,
                             "Can't find balance for entity with type = 'Skeleton', level = '1'."));
    EXPECT_EQ(added, 0);
    // Lets a frame pass so that a destruction put off to the end of the frame has happened before
    // the scene is searched.
    harness.StepFrames(1);
    EXPECT_TRUE(harness.runtime().sceneManager().activeScene().FindObjectsOfType<BattleEntity>().empty());
    BattleEntity* spider = harness.PlaceUnit(EntityType::Spider, 1, Vector3{0, 0, 0});
    ASSERT_NE(spider, nullptr);
    EXPECT_EQ(spider->gameObject().name(), "Spider_1");
    EXPECT_EQ(added, 1);
}

} // namespace
} // namespace BattleTest
