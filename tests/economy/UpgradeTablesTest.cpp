/*
 * Checks how the upgrade tables read tab-separated text and how the slot of bought upgrades is
 * written and reset. The first line of a text names the columns. Loading goes on past bad rows:
 * some are skipped, while others are kept and noted in the problem list, if the caller passes one.
 */
#include "balance/ContentProblem.h"
#include "economy/GlobalUpgradesSlot.h"
#include "economy/UnitStatUpgradesInfo.h"
#include "economy/Upgrades.h"

#include <gtest/gtest.h>

namespace {

using Game::Economy::StatUpgrade;
using Game::Economy::UnitStatUpgradesInfo;
using Game::Economy::Upgrades;
using Game::Economy::UpgradeType;

TEST(UpgradesTest, IdsNeedStrictIntegersAndMissingCellsTakeDefaults) {
    Upgrades table;
    // Of four rows two survive: the id 3.0 is not taken as an integer, and the last row has an id
    // but none of the other cells.
    table.LoadStoredRows("id\tprice\tRequired Level\thealth\tattack\n"
                         "1\tstar=3\t1\t10\t\n"
                         "3.0\tstar=4\t1\t0\t5\n"
                         "2\t\tx\t1.5\t5\n"
                         "4\n",
                         "upgrades.tsv", nullptr);
    ASSERT_EQ(table.All().size(), 2u);
    EXPECT_EQ(table.All()[0].Id, 1);
    EXPECT_FLOAT_EQ(table.All()[0].Price[0].Value, 3.0f);
    EXPECT_FLOAT_EQ(table.All()[0].Health, 10.0f);
    EXPECT_FLOAT_EQ(table.All()[0].Attack, 0.0f);
    const auto* second = table.Find(2);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->Price.empty());
    // The cell holds "x", which is no number, so the level falls back to 1.
    EXPECT_EQ(second->RequiredPlayerLevel, 1);
    EXPECT_FLOAT_EQ(second->Health, 1.5f);
    EXPECT_EQ(table.Find(3), nullptr) << "an id of 3.0 skips the row";
}

TEST(UpgradesTest, ShippedRowsThatTheTrackCannotShowAsWrittenAreReported) {
    Upgrades table;
    Game::Balance::ContentProblems problems;
    // Problem rows count the header as row 1, so the third data row is row 4. There the required
    // level drops from 2 back to 1; row 5 repeats the id 2; row 6 asks for coins where the other
    // rows ask for stars.
    table.LoadStoredRows("id\tprice\tRequired Level\thealth\tattackrate\tattack\tarmor\tabilitycooldown\n"
                         "1\tstar=2\t1\t10\t0\t0\t0\t0\n"
                         "2\tstar=3\t2\t10\t0\t0\t0\t0\n"
                         "3\tstar=3\t1\t10\t0\t0\t0\t0\n"
                         "2\tstar=4\t2\t10\t0\t0\t0\t0\n"
                         "5\tcoin=4\t2\t10\t0\t0\t0\t0\n",
                         "global_upgrades.tsv", &problems);
    EXPECT_EQ(table.All().size(), 5u) << "the rows are kept";
    ASSERT_EQ(problems.size(), 3u);
    EXPECT_EQ(problems[0].row, 4);
    EXPECT_EQ(problems[0].column, "Required Level");
    EXPECT_EQ(problems[1].row, 5);
    EXPECT_EQ(problems[1].column, "id");
    EXPECT_EQ(problems[2].row, 6);
    EXPECT_EQ(problems[2].column, "price");
}

TEST(UnitStatUpgradesInfoTest, EachRowAddsALevelToTheLinesWhoseCellsItHas) {
    UnitStatUpgradesInfo table;
    // The second data row leaves both HP cells empty, so it adds a level to the attack and merge
    // limit lines but not to HP, which ends with one level against two. The third row has five
    // cells for six columns and adds nothing to any line.
    table.LoadStoredRows("Attack price\tAttack multiplier\tHP price\tHP multiplier\tMerge limit price\t"
                         "Merge limit value\n"
                         "0\t1\t0\t1\t0\t3\n"
                         "10\t1.1\t\t\t30\t4\n"
                         "1\t2\t3\t4\t5\n",
                         "upgrades.tsv", nullptr);
    std::vector<StatUpgrade> levels;
    ASSERT_TRUE(table.TryGetStateUpgradesInfo(UpgradeType::MergeLimit, levels));
    ASSERT_EQ(levels.size(), 2u) << "a row of five cells is skipped";
    EXPECT_FLOAT_EQ(levels[1].Price(), 30.0f);
    EXPECT_FLOAT_EQ(levels[1].Multiplier(), 4.0f);
    ASSERT_TRUE(table.TryGetStateUpgradesInfo(UpgradeType::HitPoints, levels));
    EXPECT_EQ(levels.size(), 1u);

    // The order matters: FindUpgrades leaves the table as it is, while TryGetStateUpgradesInfo
    // succeeds for an unknown line and creates an empty entry for it. It also clears the HP level
    // still held in the reused vector.
    EXPECT_EQ(table.FindUpgrades(UpgradeType::Armor), nullptr);
    EXPECT_TRUE(table.TryGetStateUpgradesInfo(UpgradeType::Armor, levels));
    EXPECT_TRUE(levels.empty());
    EXPECT_NE(table.FindUpgrades(UpgradeType::Armor), nullptr) << "the asked line now has an empty entry";
}

TEST(GlobalUpgradesSlotTest, ResetEmptiesTheList) {
    Game::Economy::GlobalUpgradesSlot slot;
    // The written document keeps the order of this list, 2 before 1, and does not sort it.
    slot.UpgradesBought = {2, 1};
    EXPECT_TRUE(slot.IsBought(1));
    EXPECT_EQ(slot.WriteDocument().at("UpgradesBought"), (nlohmann::json{2, 1}));
    slot.Reset();
    EXPECT_TRUE(slot.UpgradesBought.empty());
    EXPECT_TRUE(slot.IsDirty(0));
}

} // namespace
