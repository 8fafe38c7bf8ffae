/*
 * Lists the moves possible on the merge board, best first, without changing the board: pairs of
 * equal units to merge, and places where a tile would cover only locked cells. Both searches walk
 * the cells in board order, collect each candidate and then sort stably, so equal candidates keep
 * that order. The results point at the board's own cells and describe the board as it was when
 * scanned, so they have to be searched anew after a move.
 */
#include "app/Autoplay/BoardMoves.h"

#include "battle/BattleEntity.h"
#include "merge/IMergeCellsController.h"
#include "merge/MergeCell.h"

#include <algorithm>
#include <set>

namespace Game::App {

using Merge::MergeCell;

namespace {

// The null test lets callers pass the result of GetCell directly, also for a position beside the
// board.
bool IsOpenBoardCell(const MergeCell* cell) {
    return cell != nullptr && cell->IsUnlocked() && !cell->IsShop();
}

/// How many ways the common tiles (two and three cells, across and along) still have of landing on
/// locked cells once `opened` are open; a shape with no way left at all weighs most, since an offer of
/// only such tiles would leave nothing to place.
int FlexibilityAfter(const Merge::IMergeCellsController& board, const std::vector<MergeCell*>& opened) {
    static const std::vector<std::vector<std::pair<int, int>>> probes = {
        {{0, 0}, {1, 0}}, {{0, 0}, {0, 1}}, {{0, 0}, {1, 0}, {2, 0}}, {{0, 0}, {0, 1}, {0, 2}}};
    const std::set<const MergeCell*> openedSet(opened.begin(), opened.end());
    // Counting the cells of the drop as no longer locked simulates it without touching the board.
    const auto isLocked = [&](const MergeCell* cell) {
        return cell != nullptr && !cell->IsShop() && !cell->IsUnlocked() && !openedSet.contains(cell);
    };
    int score = 0;
    for (const auto& probe : probes) {
        int ways = 0;
        for (const MergeCell* root : board.Cells()) {
            const bool fits = std::all_of(probe.begin(), probe.end(), [&](const std::pair<int, int>& offset) {
                return isLocked(board.GetCell(root->X() + offset.first, root->Z() + offset.second));
            });
            ways += fits ? 1 : 0;
        }
        // Ways of 5, 1, 0 and 0 score 13 + 11 + 0 + 0 = 24. The cap of 3 keeps variety ahead of
        // quantity: four shapes with one way each give 44, three shapes with many ways only 39.
        score += (ways > 0 ? 10 : 0) + std::min(ways, 3);
    }
    return score;
}

} // namespace

std::vector<BoardMoves::UnitMerge> BoardMoves::FindMerges(const Merge::IMergeCellsController& board) {
    // One entry per unit: the first open board cell that holds it.
    std::vector<MergeCell*> unitCells;
    std::set<const Battle::BattleEntity*> seen;
    for (MergeCell* cell : board.Cells()) {
        // The insert comes last in the condition, so only units on open cells are recorded.
        // Without it a unit covering two cells would be paired with itself.
        if (!IsOpenBoardCell(cell) || cell->IsFree() || !seen.insert(cell->CellObject()).second) {
            continue;
        }
        unitCells.push_back(cell);
    }
    std::vector<UnitMerge> merges;
    for (std::size_t i = 0; i < unitCells.size(); ++i) {
        // Starting at i + 1 gives each pair once. Three equal units still give three overlapping
        // pairs, so carrying out one merge outdates the others.
        for (std::size_t j = i + 1; j < unitCells.size(); ++j) {
            const auto* a = unitCells[i]->CellObject();
            const auto* b = unitCells[j]->CellObject();
            if (a->Type() == b->Type() && a->Level() == b->Level()) {
                merges.push_back({unitCells[j], unitCells[i]});
            }
        }
    }
    // Low levels come first; both units of a pair share a level, so comparing one end is enough.
    std::stable_sort(merges.begin(), merges.end(), [](const UnitMerge& x, const UnitMerge& y) {
        return x.to->CellObject()->Level() < y.to->CellObject()->Level();
    });
    return merges;
}

std::vector<BoardMoves::TileDrop> BoardMoves::FindTileDrops(const Merge::IMergeCellsController& board,
                                                            const Balance::TileShape& tile) {
    const Engine::Vector2 cellSize = board.CellSize();
    const int shiftX = tile.RootShiftX();
    const int shiftZ = tile.RootShiftZ();
    // A side of two cells has its middle on the border between them, half a cell from the root's
    // centre; other sizes get no shift. The y of the cell size is the board's z direction.
    const float halfX = tile.Width() == 2 ? cellSize.x * 0.5f : 0.0f;
    const float halfZ = tile.Height() == 2 ? cellSize.y * 0.5f : 0.0f;

    std::vector<TileDrop> drops;
    for (MergeCell* root : board.Cells()) {
        if (root == nullptr || root->IsShop()) {
            continue;
        }
        TileDrop drop;
        bool fits = true;
        for (const Balance::CellOffset& offset : tile.Shape()) {
            // The shift applies to each offset alike: root x 3, offset 1 and shift -1 test x 3.
            // The root itself need not be locked unless the shape covers it.
            MergeCell* cell = board.GetCell(root->X() + offset.x + shiftX, root->Z() + offset.y + shiftZ);
            if (cell == nullptr || cell->IsShop() || cell->IsUnlocked()) {
                fits = false;
                break;
            }
            drop.cells.push_back(cell);
        }
        if (!fits || drop.cells.empty()) {
            continue;
        }
        // A set, so that an open cell touching two cells of the tile counts once.
        std::set<const MergeCell*> neighbours;
        for (const MergeCell* cell : drop.cells) {
            const int around[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
            for (const auto& step : around) {
                const MergeCell* next = board.GetCell(cell->X() + step[0], cell->Z() + step[1]);
                if (IsOpenBoardCell(next)) {
                    neighbours.insert(next);
                }
            }
        }
        drop.openNeighbours = static_cast<int>(neighbours.size());
        drop.flexibility = FlexibilityAfter(board, drop.cells);
        drop.worldPoint = root->CellWorldPosition() + Engine::Vector3{halfX, 0.0f, halfZ};
        drops.push_back(std::move(drop));
    }
    // Flexibility decides first, and the number of open neighbours only breaks ties.
    std::stable_sort(drops.begin(), drops.end(), [](const TileDrop& a, const TileDrop& b) {
        if (a.flexibility != b.flexibility) {
            return a.flexibility > b.flexibility;
        }
        return a.openNeighbours > b.openNeighbours;
    });
    return drops;
}

} // namespace Game::App
