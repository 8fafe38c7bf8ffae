/*
 * Checks the tables that are laid out by location (waves, unit spawn prices and units per
 * location) plus the list of spawn multipliers. A row with blank leading cells belongs to the
 * group opened above it, so parsing carries the current location, wave or unit from row to row and
 * row order matters. Tests load '|'-separated rows and read back the grouped result.
 */
#include "TableTestSupport.h"
#include "balance/BattleUnitsSpawnCountInfo.h"
#include "balance/BattleWavesInfo.h"
#include "balance/SpawnMultipliersInfo.h"
#include "balance/UnitsOnLocationsInfo.h"

#include <gtest/gtest.h>

namespace {

using namespace Game::Balance;
using BalanceTests::Load;
using BalanceTests::Tsv;

const std::string WaveHeader =
    "Location|Wave|Collection|Level|Count|Reward|SpecialReward|Shape Reward 1|Buff Reward 1|Shape Reward 2|"
    "Buff Reward 2|Shape Reward 3|Buff Reward 3";

TEST(BattleWavesInfoTest, BlankLocationAndWaveCellsContinueTheGroupAbove) {
    // The first row has no location above it and is dropped. The next opens location 1, wave 1,
    // and the two after it join that wave; the empty last line adds nothing.
    BattleWavesInfo table;
    Load(table, Tsv({WaveHeader, "|1|Skeleton|1|3", "1|1|Skeleton|1|2|coin=10|star=1|s1|b1|s2|b2|s3|b3",
                     "|1|Gargoyle|1|1||||||||", "||Golem|2|x", ""}));
    ASSERT_EQ(table.LocationWaves().size(), 1u) << "rows before the first location are skipped";
    const auto& location = table.LocationWaves()[0];
    EXPECT_EQ(location.Location(), 1);
    ASSERT_EQ(location.Waves().size(), 1u);
    const auto& wave = location.Waves()[0];
    ASSERT_EQ(wave.Entities().size(), 3u);
    EXPECT_EQ(wave.Entities()[1].Id(), BattleEntityDescriptor("Gargoyle", 1));
    EXPECT_EQ(wave.Entities()[2].Count(), 0) << "an unreadable count is 0";
    ASSERT_EQ(wave.Reward().size(), 1u) << "blank reward cells keep the earlier value";
    EXPECT_FLOAT_EQ(wave.Reward()[0].Value, 10.0f);
    // Three entity rows times three shape and buff pairs give 9, so blank or absent cells still
    // add entries: indexes 0 to 2 come from the Skeleton row and 3 is the first of the Gargoyle
    // row.
    ASSERT_EQ(wave.WaveRewards().size(), 9u);
    EXPECT_EQ(wave.WaveRewards()[0].ShapeRewardId(), "s1");
    EXPECT_EQ(wave.WaveRewards()[2].BuffRewardId(), "b3");
    EXPECT_EQ(wave.WaveRewards()[3].ShapeRewardId(), "");
}

TEST(BattleWavesInfoTest, WavesKeepTableOrderAndLaterRewardsReplaceEarlierOnes) {
    BattleWavesInfo table;
    // The fourth row names wave 3 again and joins the wave already there, which is why location 1
    // has three waves; its 'coin=7' replaces 'coin=1'.
    Load(table, Tsv({WaveHeader, "1|3|Skeleton|1|1|coin=1", "|1|Skeleton|1|1", "|2|Skeleton|1|1",
                     "|3|Skeleton|2|1|coin=7", "2|1|Zerg|1|1"}));
    ASSERT_EQ(table.LocationWaves().size(), 2u);
    const auto& waves = table.LocationWaves()[0].Waves();
    ASSERT_EQ(waves.size(), 3u);
    EXPECT_EQ(waves[0].Index(), 3);
    EXPECT_EQ(waves[1].Index(), 1);
    EXPECT_EQ(waves[2].Index(), 2);
    EXPECT_EQ(waves[0].Entities().size(), 2u);
    EXPECT_FLOAT_EQ(waves[0].Reward()[0].Value, 7.0f);
}

const std::string SpawnHeader = "Location|Collection|Count|Price";

TEST(BattleUnitsSpawnCountInfoTest, LevelsLimitsAndPrices) {
    BattleUnitsSpawnCountInfo table;
    // The blank rows under Wizard add its levels 2 and 3. The row for level 4 has no price, so it
    // adds none and is reported as row 6, counting the header as row 1. Druid takes location 2
    // from above.
    const ContentProblems problems =
        Load(table, Tsv({SpawnHeader, "1|Spider|1|coin=5", "2|Wizard|1|coin=50", "||2|coin=80",
                         "||3|coin=120", "||4|", "|Druid|1|coin 60"}));
    int maxCount = 0;
    EXPECT_TRUE(table.TryGetUnitMaxCount(2, "Wizard", maxCount));
    EXPECT_EQ(maxCount, 3);
    EXPECT_FALSE(table.TryGetUnitMaxCount(2, "wizard", maxCount)) << "kind names are case-sensitive";
    EXPECT_EQ(maxCount, 0);
    EXPECT_FALSE(table.TryGetUnitMaxCount(3, "Wizard", maxCount));

    std::vector<Game::Balance::KeyValueItem> price;
    ASSERT_TRUE(table.TryGetPrice(2, "Wizard", 2, price));
    EXPECT_FLOAT_EQ(price[0].Value, 80.0f);
    EXPECT_FALSE(table.TryGetPrice(2, "Wizard", 4, price)) << "a row without a price adds no level";
    EXPECT_TRUE(price.empty());
    EXPECT_TRUE(table.TryGetPrice(2, "Druid", 1, price));

    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].row, 6);
    EXPECT_EQ(problems[0].column, "Price");
}

TEST(UnitsOnLocationsInfoTest, UnknownLocationsFallBackToTheLastOne) {
    UnitsOnLocationsInfo table;
    Load(table, Tsv({"Location|Collection", "1|Spider", "|Wizard", "5|Druid", "|Assassin"}));
    // Location 9 is not in the table, so the last group, 5, stands in; with no groups there is
    // nothing to fall back to and the result is null.
    const auto* info = table.GetLocationInfo(9);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->Location(), 5);
    EXPECT_EQ(info->Collections(), (std::vector<std::string>{"Druid", "Assassin"}));
    EXPECT_EQ(table.GetLocationInfo(1)->Collections().size(), 2u);

    UnitsOnLocationsInfo empty;
    EXPECT_EQ(empty.GetLocationInfo(1), nullptr);
}

TEST(SpawnMultipliersInfoTest, ReadsOneMultiplierPerRow) {
    SpawnMultipliersInfo table;
    // The first line is a heading. 'abc' is skipped without leaving a gap, so 1.5 moves up to
    // index 2.
    Load(table, Tsv({"Creature spawn resource multipliers", "1", "1.25", "abc", "1.5", ""}));
    EXPECT_EQ(table.Multipliers(), (std::vector<float>{1.0f, 1.25f, 1.5f}));
}

} // namespace
