/*
 * Follows bought upgrades from the rows of a table to the stats of a unit. UnitStatsController
 * adds up each stat column over the bought ids, UnitStatsModifier passes the sums on as
 * percentages, and GrowthFactor and ShrinkFactor turn them into multipliers. The controller needs
 * Initialize before its states are read, and the modifier needs a controller before it has an
 * effect. One test compares whole harnesses with and without upgrades, and the last one checks the
 * limits of ShrinkFactor alone.
 */
#include "balance/BalanceContainer.h"
#include "battle/BattleEntity.h"
#include "battle/EntityAttack.h"
#include "battle/EntityDefence.h"
#include "battle/EntityHitPoints.h"
#include "battle/UnitStatsController.h"
#include "battle/UnitStatsModifier.h"
#include "battle/harness/BattleHarness.h"
#include "economy/GlobalUpgradesSlot.h"
#include "economy/Upgrades.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

using Game::Battle::UnitStatsController;
using Game::Economy::UpgradeType;

class UnitStatsTest : public ::testing::Test {
protected:
    // The stat columns hold percentages, and attackrate stands before attack: the 5 of row 2 is
    // attack, while the 20 of row 3 is attack rate. Rows 1 and 3 both raise health, which gives
    // the tests a column to add up.
    UnitStatsTest() {
        auto upgrades = std::make_shared<Game::Economy::Upgrades>();
        upgrades->LoadStoredRows(
            "id\tprice\tRequired Level\thealth\tattackrate\tattack\tarmor\tabilitycooldown\n"
            "1\tstar=3\t1\t10\t0\t0\t0\t0\n"
            "2\tstar=3\t1\t0\t0\t5\t0\t0\n"
            "3\tstar=5\t1\t15\t20\t0\t8\t30\n",
            "global_upgrades.tsv", nullptr);
        balance.tables = {upgrades};
    }

    // Replaces the whole list of bought ids and does not add to it, so a later purchase has to
    // repeat the earlier ids.
    void Buy(std::vector<int> ids) { bought.UpgradesBought = std::move(ids); }

    Engine::Runtime runtime;
    Game::Balance::BalanceContainer balance;
    // The controllers get a pointer to this slot, so a later Buy changes what they read the next
    // time they sum, without telling them.
    Game::Economy::GlobalUpgradesSlot bought;
};

TEST_F(UnitStatsTest, SumsTheColumnsOfTheBoughtUpgradesPerLine) {
    Buy({1, 3});
    UnitStatsController stats(&balance, &bought);
    stats.Initialize();
    ASSERT_EQ(stats.UpgradeStates().size(), 6u);
    // Health is 10 from row 1 plus 15 from row 3. Attack stays at 0 because only row 2 has a value
    // there and it is not bought.
    EXPECT_FLOAT_EQ(stats.HitPointsUpgrade()->Modifier(), 25.0f);
    EXPECT_FLOAT_EQ(stats.AttackUpgrade()->Modifier(), 0.0f);
    EXPECT_FLOAT_EQ(stats.AttackRateUpgrade()->Modifier(), 20.0f);
    EXPECT_FLOAT_EQ(stats.ArmorUpgrade()->Modifier(), 8.0f);
    EXPECT_FLOAT_EQ(stats.AbilityCooldownUpgrade()->Modifier(), 30.0f);
    // The table has no column for this line, yet its state exists with a sum of 0. None has no
    // state at all, so a lookup with it must be checked for null.
    EXPECT_FLOAT_EQ(stats.GetUpgradeState(UpgradeType::MergeLimit)->Modifier(), 0.0f);
    EXPECT_EQ(stats.GetUpgradeState(UpgradeType::None), nullptr);

    // The states are summed once; a later purchase shows only after TryUpdateState.
    Buy({1, 2, 3});
    EXPECT_FLOAT_EQ(stats.AttackUpgrade()->Modifier(), 0.0f);
    stats.TryUpdateState(UpgradeType::Attack);
    EXPECT_FLOAT_EQ(stats.AttackUpgrade()->Modifier(), 5.0f);
}

TEST_F(UnitStatsTest, UnitModifierTurnsTheUpgradesIntoFactors) {
    Buy({3});
    UnitStatsController stats(&balance, &bought);
    stats.Initialize();
    auto& modifier = Engine::GameObject::Create("Unit").AddComponent<Game::Battle::UnitStatsModifier>();
    using Game::Battle::EntityStatsModifier;
    // Without a controller the modifier is neutral. The second argument is a pointer to the member
    // function that supplies the percentage, so one factor function serves each stat.
    EXPECT_FLOAT_EQ(EntityStatsModifier::GrowthFactor(&modifier, &EntityStatsModifier::HitPointsModifier),
                    1.0f);
    modifier.SetStatsController(&stats);
    // Growth adds the percentage and shrinking takes it away: 15 gives 1 + 0.15 = 1.15, and below
    // 20 gives 1 - 0.20 = 0.8 and 30 gives 0.7.
    EXPECT_FLOAT_EQ(EntityStatsModifier::GrowthFactor(&modifier, &EntityStatsModifier::HitPointsModifier),
                    1.15f);
    EXPECT_FLOAT_EQ(EntityStatsModifier::ShrinkFactor(&modifier, &EntityStatsModifier::AttackRateModifier),
                    0.8f);
    EXPECT_FLOAT_EQ(
        EntityStatsModifier::ShrinkFactor(&modifier, &EntityStatsModifier::AbilityCooldownModifier), 0.7f);
    // A null modifier counts as no change, so callers need no check of their own for an entity
    // that has none.
    EXPECT_FLOAT_EQ(EntityStatsModifier::GrowthFactor(nullptr, &EntityStatsModifier::AttackModifier), 1.0f);
}

TEST(UnitStatsInBattleTest, TheBoughtUpgradesReachTheUnitsButNotTheEnemies) {
    const char* table = "id\tprice\tRequired Level\thealth\tattackrate\tattack\tarmor\tabilitycooldown\n"
                        "1\tstar=2\t1\t10\t0\t0\t0\t0\n"
                        "2\tstar=2\t1\t0\t0\t20\t0\t0\n"
                        "3\tstar=3\t1\t0\t25\t0\t0\t0\n"
                        "4\tstar=3\t1\t30\t0\t0\t0\t0\n";
    using Game::Balance::EntityType;
    using Game::Battle::BattleEntity;
    // Builds harnesses that differ in the bought ids alone, so a difference between their units
    // comes from the upgrades.
    auto place = [&](std::vector<int> bought) {
        Game::Battle::BattleHarness::Options options;
        options.upgradesTable = table;
        options.globalUpgradesBought = std::move(bought);
        return std::make_unique<Game::Battle::BattleHarness>(options);
    };
    auto plain = place({});
    const BattleEntity* plainUnit = plain->PlaceUnit(EntityType::Spider, 1, {0, 0, 0});
    const BattleEntity* plainEnemy = plain->PlaceEnemy(EntityType::Skeleton, 1, Engine::Vector3{3, 0, 0});
    ASSERT_TRUE(plainUnit != nullptr && plainEnemy != nullptr);
    // The numbers are copied out here because the entity pointers must not be used after the reset
    // below. That reset also ends the first harness before the second is built, so the two are
    // never alive together.
    const float hitPoints = plainUnit->HitPoints()->MaxHitPoints();
    const float damage = plainUnit->Attack()->AttackDamage();
    const float interval = plainUnit->Attack()->AttackRate();
    const float enemyHitPoints = plainEnemy->HitPoints()->MaxHitPoints();
    plain.reset();

    // Each of the three ids raises a different stat. Id 4, another 30 % of health, is left out, so
    // a sum over all rows would give 1.4 instead of 1.1 for the hit points.
    const auto upgraded = place({1, 2, 3});
    const BattleEntity* unit = upgraded->PlaceUnit(EntityType::Spider, 1, {0, 0, 0});
    const BattleEntity* enemy = upgraded->PlaceEnemy(EntityType::Skeleton, 1, Engine::Vector3{3, 0, 0});
    ASSERT_TRUE(unit != nullptr && enemy != nullptr);
    EXPECT_FLOAT_EQ(unit->HitPoints()->MaxHitPoints(), hitPoints * 1.1f) << "health +10 %";
    EXPECT_FLOAT_EQ(unit->Attack()->AttackDamage(), damage * 1.2f) << "attack +20 %";
    // AttackRate is the time between two attacks, so an upgrade makes it smaller: 25 % leaves 0.75
    // of the interval.
    EXPECT_FLOAT_EQ(unit->Attack()->AttackRate(), interval * 0.75f) << "a quarter shorter between attacks";
    EXPECT_FLOAT_EQ(enemy->HitPoints()->MaxHitPoints(), enemyHitPoints) << "enemies get no upgrade";
}

struct ShrinkCase {
    float percent;
    float factor;
};

// The factor is 1 - percent / 100 held between 0 and 1. 40 gives 0.6; 250 would give -1.5 and
// stops at 0; -50 would give 1.5 and stays at 1, so a negative percentage never lengthens an
// interval.
TEST(StatFactorTest, ShrinkFactorIgnoresNegativesAndStopsAtZero) {
    // Overrides a single stat and returns whatever the test last stored in value. One component
    // serves all rows, so the factor has to be worked out anew on each call.
    class Fixed : public Game::Battle::EntityStatsModifier {
    public:
        float value = 0.0f;
        float AttackRateModifier() const override { return value; }
    };
    Engine::Runtime runtime;
    auto& modifier = Engine::GameObject::Create("Enemy").AddComponent<Fixed>();
    for (const ShrinkCase row : {ShrinkCase{-50.0f, 1.0f}, ShrinkCase{0.0f, 1.0f}, ShrinkCase{40.0f, 0.6f},
                                 ShrinkCase{100.0f, 0.0f}, ShrinkCase{250.0f, 0.0f}}) {
        modifier.value = row.percent;
        EXPECT_FLOAT_EQ(Game::Battle::EntityStatsModifier::ShrinkFactor(
                            &modifier, &Game::Battle::EntityStatsModifier::AttackRateModifier),
                        row.factor)
            << row.percent;
    }
}

} // namespace
