/*
 * Runs the tile fit checks against small boards drawn as text by FakeBoard. The parameterized
 * suite asks CanPlace about one tile on one board per case, while the plain tests cover the built
 * and locked states of the board and the choice of the largest tile. Each placement object is
 * built over a board that has already been drawn, and the expected answers follow from counting
 * locked cells by hand.
 */
#include "location/tiles/CellsTilePlacement.h"

#include "FakeBoard.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace TilesTest {
namespace {

using Game::Balance::CellOffset;
using Game::Balance::TileShape;
using Game::Location::Tiles::CellsTilePlacement;

// In these offsets the first number moves along x and the second along the rows z, so Line3 runs
// to the right in one row and Line3Up climbs through three rows.
const std::vector<CellOffset> Line3{{0, 0}, {1, 0}, {2, 0}};
const std::vector<CellOffset> Line3Up{{0, 0}, {0, 1}, {0, 2}};
const std::vector<CellOffset> Line2Left{{0, 0}, {-1, 0}};
const std::vector<CellOffset> Line4{{0, 0}, {1, 0}, {2, 0}, {3, 0}};
const std::vector<CellOffset> Line4Left{{0, 0}, {-1, 0}, {-2, 0}, {-3, 0}};

struct FitCase {
    const char* name;
    std::vector<std::string> board; ///< row z = 0 first; '#' open, '.' locked
    std::vector<CellOffset> tile;
    bool placeable;
};

class TilePlacement : public ::testing::TestWithParam<FitCase> {};

TEST_P(TilePlacement, ARootMustTakeEveryCellOfTheTileOnLockedBoardCells) {
    const FakeBoard board(GetParam().board);
    const CellsTilePlacement placement(board);
    EXPECT_EQ(placement.CanPlace(TileShape("tile", GetParam().tile)), GetParam().placeable);
}

// Worked example: in "..#" the pair pointing left fits from root (1, 0), covering columns 1 and 0.
// In ".#" root (0, 0) would need x = −1 and root (1, 0) is itself open, so no root is left.
INSTANTIATE_TEST_SUITE_P(
    Boards, TilePlacement,
    ::testing::Values(FitCase{"RowOfThreeLocked", {"#...#"}, Line3, true},
                      FitCase{"OpenCellInTheWay", {"..#.."}, Line3, false},
                      FitCase{"TooFewRows", {"..", ".."}, Line3Up, false},
                      FitCase{"ColumnOfThree", {"#.", "#.", "#."}, Line3Up, true},
                      // The cell left of column 0 is a shop place: tiles never open those.
                      FitCase{"ShopPlaceIsNoBoardCell", {".#"}, Line2Left, false},
                      FitCase{"LockedPairLeftOfTheRoot", {"..#"}, Line2Left, true},
                      // A tile four cells wide is dropped one column to the left of its root, as the drag
                      // view maps it: pointing left from its root, it needs a fifth column to start from.
                      FitCase{"FourWideOnFourColumns", {"...."}, Line4, true},
                      FitCase{"FourWideLeftOnFourColumns", {"...."}, Line4Left, false},
                      FitCase{"FourWideLeftOnFiveColumns", {"....#"}, Line4Left, true},
                      FitCase{"TileWithoutCells", {"..."}, {}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CellsTilePlacementBoard, TellsLockedCellsAndAnUnbuiltBoardApart) {
    const FakeBoard open({"##", "##"});
    EXPECT_TRUE(CellsTilePlacement(open).IsBoardBuilt());
    EXPECT_FALSE(CellsTilePlacement(open).HasLockedCell());
    const FakeBoard oneLeft({"##", "#."});
    EXPECT_TRUE(CellsTilePlacement(oneLeft).HasLockedCell());
    // Without rows no board cells are created, so both questions must be answered with no.
    const FakeBoard empty;
    EXPECT_FALSE(CellsTilePlacement(empty).IsBoardBuilt());
    EXPECT_FALSE(CellsTilePlacement(empty).HasLockedCell()) << "shop places are not board cells";
}

TEST(CellsTilePlacementLargest, MostCellsWinsThenTheFirstOfEqualSize) {
    // Row 0 is locked throughout and row 1 only from column 1 on. The square therefore fits from
    // root (1, 0), and its four cells beat the three of line3.
    const FakeBoard board({"...", "#.."});
    const std::vector<TileShape> candidates{TileShape("line2", {{0, 0}, {1, 0}}), TileShape("line3", Line3),
                                            TileShape("square", {{0, 0}, {1, 0}, {0, 1}, {1, 1}}),
                                            TileShape("square_too", {{0, 0}, {1, 0}, {0, 1}, {1, 1}}),
                                            TileShape("line4", Line4)};
    const CellsTilePlacement placement(board);
    const TileShape* largest = placement.LargestPlaceable(candidates);
    ASSERT_NE(largest, nullptr);
    EXPECT_EQ(largest->Id(), "square") << "line4 does not fit; of the two squares the first is taken";

    // Only one cell is locked here, while even the smallest candidate needs two, so the result is
    // a null pointer.
    const FakeBoard scattered({"#.#"});
    EXPECT_EQ(CellsTilePlacement(scattered).LargestPlaceable(candidates), nullptr);
}

} // namespace
} // namespace TilesTest
