#pragma once

#include "balance/TileShape.h"

#include <vector>

namespace Game::Merge {
class MergeCell;
class IMergeCellsController;
} // namespace Game::Merge
namespace Game::Location::Tiles {

/// Whether a tile can be dropped anywhere on the board. A drop maps the tile onto cells the way the drag
/// view does: a board cell is the root, every offset (shifted back by one along an axis the tile spans
/// four cells wide) names a cell, and the drop opens them only when every one of them is a locked board
/// cell. A tile offered with no such root could never be placed, and the location would wait for it for
/// ever.
class CellsTilePlacement {
public:
    explicit CellsTilePlacement(const Merge::IMergeCellsController& board) : board(board) {}

    /// False when the board has no cells yet: nothing can be told about it.
    bool IsBoardBuilt() const;
    /// True when at least one board cell is still locked.
    bool HasLockedCell() const;
    /// True when at least one root cell takes the whole tile.
    bool CanPlace(const Balance::TileShape& tile) const;
    /// The placeable tile with the most cells, the first of them on a tie; nullptr when none is placeable.
    const Balance::TileShape* LargestPlaceable(const std::vector<Balance::TileShape>& candidates) const;

private:
    bool FitsAt(const Merge::MergeCell& root, const Balance::TileShape& tile) const;

    const Merge::IMergeCellsController& board;
};

} // namespace Game::Location::Tiles
