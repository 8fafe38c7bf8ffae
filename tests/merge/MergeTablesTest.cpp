/*
 * Feeds small text grids to four balance tables and checks what each one makes of well-formed,
 * incomplete and unreadable rows. Most grids go in through a wrapper that hands them to the
 * table's data handler, and the assertions then read the parsed result through the table's
 * getters. Row-level faults are checked by the error text in a log capture, which is created
 * before the grid is received so that it covers the parsing.
 */
#include "merge/LocationStartLayoutInfo.h"
#include "merge/ShapeInfo.h"
#include "merge/WaveShapesRewardInfo.h"
#include "merge/shop/MergeShopInfo.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace {

using Game::Balance::CellOffset;
using Game::Merge::LocationStartLayoutInfo;
using Game::Merge::ShapeInfo;
using Game::Merge::WaveShapesRewardInfo;

const std::string TooFewShapeCells = "Try parsing ShapeInfo, but there are too few fields.";
const std::string EvenShapeCells =
    "Try parsing ShapeInfo, but the number of columns with cells must be a multiple "
    "of 2, for X and Z coordinates.";

/// Feeds a grid the way a download does.
template <class Table>
class Downloaded : public Table {
public:
    using Table::Table;
    // The base class depends on the template parameter, so the call needs this-> for the compiler
    // to look OnData up in it.
    void Receive(const Game::Balance::TextTable& grid) { this->OnData(grid); }
};

TEST(MergeShopInfoTest, TheRerollPriceIsReadOnceAndKeepsItsBuiltInValueWhenMissingOrUnreadable) {
    using Game::Merge::MergeShopInfo;
    // The price alone can't tell a price that was read from the built-in one, as a sheet may hold
    // the same number; the given flag carries that difference.
    struct Case {
        const char* what;
        Game::Balance::TextTable grid;
        int price;
        bool given;
    };
    const Case cases[] = {
        {"given", {{"Setting", "Value"}, {"Reroll price", "8"}}, 8, true},
        {"free", {{"Setting", "Value"}, {" Reroll price ", "0"}}, 0, true},
        {"the first of two", {{"Setting", "Value"}, {"Reroll price", "3"}, {"Reroll price", "9"}}, 3, true},
        {"unknown settings only", {{"Setting", "Value"}, {"Reroll prize", "8"}, {""}}, 5, false},
        {"not a number", {{"Setting", "Value"}, {"Reroll price", "five"}}, 5, false},
        {"below 0", {{"Setting", "Value"}, {"Reroll price", "-2"}}, 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestSupport::LogCapture log;
        // A new table for each case keeps a price read by an earlier case from hiding a failed
        // read in this one.
        Downloaded<MergeShopInfo> table;
        table.Receive(c.grid);
        EXPECT_EQ(table.RerollPrice(), c.price);
        EXPECT_EQ(table.HasRerollPrice(), c.given);
    }
    EXPECT_EQ(MergeShopInfo().RerollPrice(), MergeShopInfo::DefaultRerollPrice) << "before any data";
}

TEST(ShapeInfoTest, RowsOfOddLengthGiveShapesAndUnreadablePairsAreSkipped) {
    TestSupport::LogCapture log;
    Downloaded<ShapeInfo> table;
    table.Receive({{"Id"},
                   {"L", "0", "0", "0", "1", "1", "1"},
                   {"I", "0", "0", "", ""},
                   {"bad", "0", "0", "1"},
                   {"L", "5", "5"},
                   {""}});
    // Five rows follow the header and three shapes come out of them. A usable row has an id and
    // then whole X and Z pairs, so its length is odd: the first L row has 1 + 6 fields, while
    // "bad" has 1 + 3.
    ASSERT_EQ(table.Shapes().size(), 3u);
    // Two rows carry the id L. The lookup gives the three cells of the first, not the single {5,
    // 5} of the second.
    const auto& l = table.GetShape("L");
    EXPECT_EQ(l.Shape(), (std::vector<CellOffset>{{0, 0}, {0, 1}, {1, 1}}));
    // Width and height are distances between the outermost offsets, not cell counts: the columns
    // run from 0 to 1, so the width is 1 although the shape spans 2 columns.
    EXPECT_EQ(l.Width(), 1);
    EXPECT_EQ(l.Height(), 1);
    EXPECT_EQ(l.CellsCount(), 3);
    EXPECT_EQ(l.CellsCountByWidth(), 2);
    // The pair of empty fields adds no cell, and the row keeps its readable pair.
    EXPECT_EQ(table.GetShape("I").Shape(), (std::vector<CellOffset>{{0, 0}}));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, EvenShapeCells));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, TooFewShapeCells)) << "the empty last row of a download";
}

TEST(ShapeInfoTest, UnknownIdsGiveTheDefaultSingleCell) {
    ShapeInfo table;
    EXPECT_EQ(table.GetShape("missing").Id(), "default_1x1");
    // Comparing addresses proves that the table hands out its own default shape and not an equal
    // copy.
    EXPECT_EQ(&table.GetShape(""), &table.DefaultTileShape());
    EXPECT_EQ(table.DefaultTileShape().Shape(), (std::vector<CellOffset>{{0, 0}}));
    table.LoadStoredRows("Id\nl\t0\t0\n", "shapes.tsv", nullptr);
    EXPECT_EQ(table.GetShape("L").Id(), "default_1x1") << "ids are case-sensitive";
}

TEST(LocationStartLayoutInfoTest, LayoutsGroupByLocationAndFallBackToTheLast) {
    TestSupport::LogCapture log;
    Downloaded<LocationStartLayoutInfo> table;
    // A row with an empty location continues the one above it, and "1.0" reads as location 1. The
    // pair "x", "1" gives no cell, so location 1 ends up with {0, 0}, {1, 0} and {2, 0}. The row
    // with 3, 3, 4 has a coordinate without a partner and causes the error checked below.
    table.Receive({{"Location"},
                   {"", "9", "9"},
                   {"1", "0", "0"},
                   {"", "1", "0"},
                   {"1.0", "2", "0", "x", "1"},
                   {"2", "3", "3", "4"},
                   {"2", "4", "4"}});
    ASSERT_EQ(table.Layouts().size(), 2u) << "a first row without location is ignored";
    EXPECT_EQ(table.Layouts()[0].Cells(), (std::vector<CellOffset>{{0, 0}, {1, 0}, {2, 0}}));
    EXPECT_TRUE(table.IsCellAvailable(1, 1, 0));
    EXPECT_FALSE(table.IsCellAvailable(1, 9, 9));
    EXPECT_TRUE(table.IsCellAvailable(7, 4, 4)) << "location 7 uses location 2's layout";
    // Cell (0, 0) belongs to location 1 only, so this shows that the fallback doesn't mix the
    // layouts.
    EXPECT_FALSE(table.IsCellAvailable(7, 0, 0));
    EXPECT_TRUE(
        log.Contains(Engine::LogType::Error,
                     "Try parsing LocationStartCellsInfo, but the number of columns with cells must be a "
                     "multiple of 2, for X and Z coordinates."));
    // Without any layout there is no last one to fall back to, and the cell counts as unavailable.
    EXPECT_FALSE(LocationStartLayoutInfo().IsCellAvailable(1, 0, 0));
}

TEST(WaveShapesRewardInfoTest, TriplesOfShapeFlagAndWeight) {
    TestSupport::LogCapture log;
    Downloaded<WaveShapesRewardInfo> table;
    table.Receive({{"Id"},
                   {"r1", "tile_1", "false", "1", "tile_L", " TRUE ", "3", "tile_T", "maybe", "2"},
                   {"short", "tile_1", "True"},
                   {"wrong", "a", "True", "1", "b"},
                   {"r1", "other", "False", "1"}});
    ASSERT_EQ(table.ShapesRewards().size(), 2u);
    const auto* reward = table.TryGetRewardInfo("r1");
    ASSERT_NE(reward, nullptr);
    ASSERT_EQ(reward->Shapes().size(), 2u) << "a triple with an unreadable flag is dropped";
    // The flag was written as " TRUE ", so neither the surrounding spaces nor the letter case
    // matter.
    EXPECT_TRUE(reward->Shapes()[1].Mirroring());
    EXPECT_FLOAT_EQ(reward->Shapes()[1].Weight(), 3.0f);
    EXPECT_EQ(reward->Shapes()[0].Id(), "tile_1") << "the first of two equal ids wins";
    EXPECT_EQ(table.TryGetRewardInfo("R1"), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error,
                             "Try parsing WaveShapesRewardInfo, but there are too few fields."));
    EXPECT_TRUE(
        log.Contains(Engine::LogType::Error,
                     "Try parsing WaveShapesRewardInfo, but the number of columns with cells must be a "
                     "multiple of 3, for shape, mirroring flag, and weight columns pair."));
}

} // namespace
