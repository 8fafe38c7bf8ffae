/*
 * Checks where the autoplay bot finds places for tiles on a merge board. Each test draws a small
 * board as text, asks BoardMoves::FindTileDrops for the drops of one tile and looks at their
 * cells, world point and order. TextBoard stands in for the real board: it answers only cell size,
 * cell list and lookup by position, and gives empty results for the rest.
 */
#include "app/Autoplay/BoardMoves.h"

#include "merge/IMergeCellsController.h"
#include "merge/MergeCell.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using Game::App::BoardMoves;
using Game::Balance::CellOffset;
using Game::Balance::TileShape;
using Game::Merge::MergeCell;

/// A board without views, drawn as rows of text from z = 0 up: 'o' an open cell, 'x' a locked one.
class TextBoard final : public Game::Merge::IMergeCellsController {
public:
    explicit TextBoard(const std::vector<std::string>& rows) {
        for (int z = 0; z < static_cast<int>(rows.size()); ++z) {
            for (int x = 0; x < static_cast<int>(rows[z].size()); ++x) {
                // Cells stand 2 units apart to match CellSize, so the cell at x = 3, z = 1 has its
                // centre at (6, 0, 2).
                auto cell = std::make_unique<MergeCell>(x, z, Engine::Vector3{2.0f * x, 0.0f, 2.0f * z},
                                                        nullptr, nullptr);
                // A new cell starts locked, so any character other than 'o' simply leaves it so.
                if (rows[z][x] == 'o') {
                    cell->UnlockCell();
                }
                // The plain pointer has to be taken before the move below empties `cell`. It stays
                // valid when the vector grows, because the cell itself does not move.
                byPosition[{x, z}] = cell.get();
                cells.push_back(std::move(cell));
            }
        }
    }

    Engine::Vector2 CellSize() const override { return {2.0f, 2.0f}; }
    std::vector<MergeCell*> Cells() const override {
        std::vector<MergeCell*> result;
        for (const auto& cell : cells) {
            result.push_back(cell.get());
        }
        return result;
    }
    std::vector<MergeCell*> PlaceableFreeCells() const override { return {}; }
    void CreateGrid() override {}
    MergeCell* GetCell(int x, int z) const override {
        const auto found = byPosition.find({x, z});
        return found == byPosition.end() ? nullptr : found->second;
    }
    std::vector<MergeCell*> GetCells(const MergeCell&, const std::vector<CellOffset>&) const override {
        return {};
    }
    MergeCell* TryGetCellAtPosition(Engine::Vector3) const override { return nullptr; }
    std::vector<MergeCell*> GetCellsWithSameEntities(const Game::Battle::BattleEntity&) const override {
        return {};
    }

private:
    std::vector<std::unique_ptr<MergeCell>> cells;
    std::map<std::pair<int, int>, MergeCell*> byPosition;
};

// Keeps the order of `drop.cells`, so comparing two results compares the order of the cells as
// well.
std::vector<std::pair<int, int>> Positions(const BoardMoves::TileDrop& drop) {
    std::vector<std::pair<int, int>> result;
    for (const MergeCell* cell : drop.cells) {
        result.emplace_back(cell->X(), cell->Z());
    }
    return result;
}

TEST(BoardMovesTest, ATileLandsOnlyOnLockedCellsAtThePointTheBoardReadsBack) {
    // z = 0 is the first row.
    const TextBoard board({"xxxx", "xoox", "xxxo"});
    struct Case {
        const char* name;
        TileShape tile;
        float pointPastRoot; ///< along x, from the root cell's centre
    };
    // With the root centred at x = 0, the two-cell tile must be dropped at x = 0 and the
    // three-cell tile at x = 1, the border between its first two cells.
    const Case cases[] = {
        {"two across", TileShape("h2", {{0, 0}, {1, 0}}), 0.0f},
        {"three across", TileShape("h3", {{0, 0}, {1, 0}, {2, 0}}), 1.0f}, // half a cell of 2
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.name);
        const auto drops = BoardMoves::FindTileDrops(board, item.tile);
        // Without this check an empty result would skip the loop and pass.
        ASSERT_FALSE(drops.empty());
        for (const auto& drop : drops) {
            ASSERT_EQ(drop.cells.size(), item.tile.Shape().size());
            for (const MergeCell* cell : drop.cells) {
                EXPECT_FALSE(cell->IsUnlocked()) << cell->X() << "," << cell->Z();
            }
            // The root is expected first among the cells, as the offset {0, 0} comes first in both
            // shapes.
            const MergeCell* root = drop.cells.front();
            EXPECT_FLOAT_EQ(drop.worldPoint.x, root->CellWorldPosition().x + item.pointPastRoot);
            EXPECT_FLOAT_EQ(drop.worldPoint.z, root->CellWorldPosition().z);
        }
    }
}

TEST(BoardMovesTest, ATileThatFitsNowhereHasNoDrop) {
    // Only single locked cells between open ones: a two-cell tile has no place.
    const TextBoard board({"oxo", "ooo", "oxo"});
    EXPECT_TRUE(BoardMoves::FindTileDrops(board, TileShape("along", {{0, 0}, {0, 1}})).empty());
    // The locked cells are (1, 0) and (1, 2), with the open (1, 1) between them, so a single cell
    // has exactly two places.
    EXPECT_EQ(BoardMoves::FindTileDrops(board, TileShape("single", {{0, 0}})).size(), 2u);
}

TEST(BoardMovesTest, APlaceThatKeepsRoomForLaterTilesComesFirst) {
    // Opening the middle of the locked row would leave two single cells that no common tile can take.
    const TextBoard board({"xxxx", "oooo"});
    const auto drops = BoardMoves::FindTileDrops(board, TileShape("across", {{0, 0}, {1, 0}}));
    // Four locked cells in a row take a two-cell tile starting at x = 0, 1 or 2.
    ASSERT_EQ(drops.size(), 3u);
    // Both end places leave a pair of locked cells and may come in either order; only the middle
    // one must be last.
    EXPECT_NE(Positions(drops.front()), (std::vector<std::pair<int, int>>{{1, 0}, {2, 0}}));
    EXPECT_EQ(Positions(drops.back()), (std::vector<std::pair<int, int>>{{1, 0}, {2, 0}}));
}

} // namespace
