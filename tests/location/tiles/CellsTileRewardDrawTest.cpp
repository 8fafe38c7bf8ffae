/*
 * Checks the random draw of tile shapes and buffs from reward tables. The static helpers for
 * weighted picking and mirroring are tested with exact inputs and need no tables, while the
 * fixture loads the test tables and draws repeatedly to check the outcomes and their rough
 * frequency. The fixture's draws share one generator seeded before each test, so their results
 * depend on the number and order of the draws before them.
 */
#include "location/tiles/CellsTileRewardDraw.h"

#include "CellsTileFixture.h"

#include <gtest/gtest.h>
#include <set>

namespace TilesTest {
namespace {

using Game::Location::Tiles::CellsTileRewardDraw;
using Game::Merge::ShapesRewardInfo;

/// The draw over the test tables, with a seeded shared generator.
class CellsTileRewardDrawTest : public ::testing::Test {
protected:
    CellsTileRewardDrawTest() {
        // A fixed seed repeats the same sequence in every run, which keeps the frequency and
        // outcome checks below from failing by chance.
        Engine::Random::InitState(11);
        shapes.LoadStoredRows(TestShapes, "shapes.tsv", nullptr);
        shapeRewards.LoadStoredRows(TestShapeRewards, "shape_rewards.tsv", nullptr);
        buffs.LoadStoredRows(TestBuffs, "buffs.tsv", nullptr);
        buffRewards.LoadStoredRows(TestBuffGroups, "buff_groups.tsv", nullptr);
    }

    Game::Merge::ShapeInfo shapes;
    Game::Merge::WaveShapesRewardInfo shapeRewards;
    Game::Buffs::BuffsInfo buffs;
    Game::Buffs::WaveBuffsRewardInfo buffRewards;
    // Declared last so that the four tables exist before it is constructed and are destroyed after
    // it. It is built before the constructor body loads the rows, so it has to see rows added
    // later.
    CellsTileRewardDraw draw{shapes, shapeRewards, buffs, buffRewards};
};

struct PickCase {
    float r;
    int winner; ///< index of the winning entry, -1 for none
};

class WeightBoundaries : public ::testing::TestWithParam<PickCase> {};

// The weights 1 and 3 give running sums of 1 and 4. Rolls from 0 up to but not including 1 take
// the first entry, rolls from 1 up to but not including 4 the second, and a roll of exactly 4
// exceeds no sum and picks nothing.
TEST_P(WeightBoundaries, FirstEntryWhoseRunningSumExceedsTheRollWins) {
    const std::vector<ShapesRewardInfo::Shape> entries{{"first", false, 1.0f}, {"second", false, 3.0f}};
    const ShapesRewardInfo::Shape* picked = CellsTileRewardDraw::PickShape(entries, GetParam().r);
    if (GetParam().winner < 0) {
        EXPECT_EQ(picked, nullptr);
    } else {
        ASSERT_NE(picked, nullptr);
        // Compares addresses, not contents: the pick points into the vector passed in, so that
        // vector must outlive the result.
        EXPECT_EQ(picked, &entries[static_cast<std::size_t>(GetParam().winner)]);
    }
}

INSTANTIATE_TEST_SUITE_P(OneAndThree, WeightBoundaries,
                         ::testing::Values(PickCase{0.0f, 0}, PickCase{0.999f, 0}, PickCase{1.0f, 1},
                                           PickCase{3.999f, 1}, PickCase{4.0f, -1}));

// After the first entry the running sum is still 0, which a roll of 0 does not exceed, so the pick
// goes on to the second entry.
TEST(CellsTileRewardDrawPick, AnEntryOfWeightZeroNeverWins) {
    const std::vector<ShapesRewardInfo::Shape> entries{{"never", false, 0.0f}, {"always", false, 2.0f}};
    EXPECT_EQ(CellsTileRewardDraw::PickShape(entries, 0.0f), &entries[1]);
    EXPECT_FLOAT_EQ(CellsTileRewardDraw::TotalWeight(entries), 2.0f);
}

struct MirrorCase {
    bool mirrorX;
    bool mirrorY;
    std::vector<CellOffset> expected;
};

class MirrorDraws : public ::testing::TestWithParam<MirrorCase> {};

// The offsets are compared as an ordered list, so mirroring must keep each cell at its index. For
// example, flipping x alone turns the last cell (1, 0) into (-1, 0) and leaves the three cells
// with x = 0 as they are.
TEST_P(MirrorDraws, NegatesTheChosenAxesInOffsetOrder) {
    const TileShape l("tile_L", {{0, 0}, {0, 1}, {0, 2}, {1, 0}});
    const TileShape mirrored =
        CellsTileRewardDraw::MirrorTileShape(l, GetParam().mirrorX, GetParam().mirrorY);
    EXPECT_EQ(mirrored.Shape(), GetParam().expected);
    EXPECT_EQ(mirrored.Id(), GetParam().mirrorX || GetParam().mirrorY ? "tile_L_mirrored" : "tile_L");
}

INSTANTIATE_TEST_SUITE_P(LShape, MirrorDraws,
                         ::testing::Values(MirrorCase{true, false, {{0, 0}, {0, 1}, {0, 2}, {-1, 0}}},
                                           MirrorCase{false, true, {{0, 0}, {0, -1}, {0, -2}, {1, 0}}},
                                           MirrorCase{true, true, {{0, 0}, {0, -1}, {0, -2}, {-1, 0}}},
                                           MirrorCase{false, false, {{0, 0}, {0, 1}, {0, 2}, {1, 0}}}));

TEST_F(CellsTileRewardDrawTest, RewardsWithoutAUsableShapeGiveTheDefaultTile) {
    for (const char* reward : {"no_such_reward", "noEntries", "unknownShape", "emptyShape", ""}) {
        const TileShape tile = draw.GetRandomTileShape(reward);
        EXPECT_EQ(tile.Id(), "default_1x1") << reward;
        EXPECT_EQ(tile.Shape(), (std::vector<CellOffset>{{0, 0}})) << reward;
    }
}

TEST_F(CellsTileRewardDrawTest, OnlyEntriesWithTheMirroringFlagAreMirrored) {
    std::set<std::string> mirroredShapes;
    std::set<std::string> plainShapes;
    for (int i = 0; i < 40; ++i) {
        const TileShape mirrored = draw.GetRandomTileShape("mirrorL");
        // Cell 1 starts as (0, 1) and cell 3 as (1, 0), so the sign of the first's y shows a flip
        // of y and the sign of the second's x a flip of x. Index 3 requires the four-cell L to be
        // drawn.
        mirroredShapes.insert(mirrored.Id() + ":" + std::to_string(mirrored.Shape()[1].y) + "," +
                              std::to_string(mirrored.Shape()[3].x));
        plainShapes.insert(draw.GetRandomTileShape("plainL").Id());
    }
    // The set collapses repeated ids, so a single mirrored plain tile among the 40 draws would add
    // a second element and fail here.
    EXPECT_EQ(plainShapes, (std::set<std::string>{"tile_L"}));
    // All four outcomes of the two coin flips come up.
    EXPECT_EQ(mirroredShapes, (std::set<std::string>{"tile_L:1,1", "tile_L_mirrored:1,-1",
                                                     "tile_L_mirrored:-1,1", "tile_L_mirrored:-1,-1"}));
}

TEST_F(CellsTileRewardDrawTest, WeightsSteerTheDrawAndUnknownBuffGroupsGiveNone) {
    int line3 = 0;
    for (int i = 0; i < 400; ++i) {
        line3 += draw.GetRandomTileShape("mixed").Id() == "tile_line3" ? 1 : 0;
    }
    // Weight 3 of 4 over 400 draws gives about 300 hits. The bounds lie 50 to either side, nearly
    // six standard deviations of about 8.7, yet they still rule out an even split, which would
    // give about 200.
    EXPECT_GT(line3, 250) << "weight 3 of 4";
    EXPECT_LT(line3, 350);
    EXPECT_EQ(draw.GetRandomBuffType("attack"), EntityBuffType::Attack);
    EXPECT_EQ(draw.GetRandomBuffType("no_such_group"), EntityBuffType::None);
}

} // namespace
} // namespace TilesTest
