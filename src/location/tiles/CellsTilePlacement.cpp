/*
 * Tests tile footprints against the board as it is now: CanPlace tries non-shop cells as the root
 * until one fits, and FitsAt looks up the cell behind each offset from that root. LargestPlaceable
 * runs the same test over a list of candidates. No result is kept, so an answer holds only until
 * another cell is unlocked.
 */
#include "location/tiles/CellsTilePlacement.h"

#include "merge/IMergeCellsController.h"
#include "merge/MergeCell.h"

#include <algorithm>

namespace Game::Location::Tiles {

using Balance::TileShape;
using Merge::MergeCell;

namespace {

bool IsLockedBoardCell(const MergeCell* cell) {
    return cell != nullptr && !cell->IsShop() && !cell->IsUnlocked();
}

} // namespace

bool CellsTilePlacement::IsBoardBuilt() const {
    return !board.Cells().empty();
}

bool CellsTilePlacement::HasLockedCell() const {
    const std::vector<MergeCell*> cells = board.Cells();
    return std::any_of(cells.begin(), cells.end(), IsLockedBoardCell);
}

bool CellsTilePlacement::CanPlace(const TileShape& tile) const {
    // all_of is true for an empty range, so without this check a tile with no cells would fit at
    // any root.
    if (tile.CellsCount() == 0) {
        return false;
    }
    const std::vector<MergeCell*> cells = board.Cells();
    return std::any_of(cells.begin(), cells.end(), [&](const MergeCell* root) {
        return root != nullptr && !root->IsShop() && FitsAt(*root, tile);
    });
}

const TileShape* CellsTilePlacement::LargestPlaceable(const std::vector<TileShape>& candidates) const {
    const TileShape* best = nullptr;
    for (const TileShape& candidate : candidates) {
        if ((best == nullptr || candidate.CellsCount() > best->CellsCount()) && CanPlace(candidate)) {
            best = &candidate;
        }
    }
    return best;
}

bool CellsTilePlacement::FitsAt(const MergeCell& root, const TileShape& tile) const {
    const int shiftX = tile.RootShiftX();
    const int shiftZ = tile.RootShiftZ();
    // Root (2, 3) with offset (1, 0) and no shift asks for cell (3, 3); a null answer fails the
    // fit.
    return std::all_of(tile.Shape().begin(), tile.Shape().end(), [&](const Balance::CellOffset& offset) {
        return IsLockedBoardCell(board.GetCell(root.X() + offset.x + shiftX, root.Z() + offset.y + shiftZ));
    });
}

} // namespace Game::Location::Tiles
