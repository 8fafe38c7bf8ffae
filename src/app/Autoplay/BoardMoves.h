#pragma once

#include "balance/TileShape.h"
#include "engine/core/math/Vector3.h"

#include <optional>
#include <vector>

namespace Game::Merge {
class IMergeCellsController;
class MergeCell;
} // namespace Game::Merge

namespace Game::App {

/// What a player sees on the board and can do with a drag: two equal units to merge, and places where a
/// cell tile opens only locked cells next to open ones. Reads the board; changes nothing.
class BoardMoves {
public:
    using MergeCell = Merge::MergeCell;

    struct UnitMerge {
        MergeCell* from = nullptr;
        MergeCell* to = nullptr;
    };

    /// A drop point for a tile and the cells it is expected to open there.
    struct TileDrop {
        Engine::Vector3 worldPoint;
        std::vector<MergeCell*> cells;
        int openNeighbours = 0; ///< open board cells touching the tile
        int flexibility = 0;    ///< how well the locked cells left can still take the common tiles
    };

    /// Pairs of units of the same kind and level on open board cells, lowest level first.
    static std::vector<UnitMerge> FindMerges(const Merge::IMergeCellsController& board);

    /// Drop points where `tile` lands wholly on locked board cells: first those that leave the locked
    /// cells best able to take the common tiles later (two and three cells, across and along), then those
    /// touching the most open cells. A drop point is read as the board's drag view reads a released tile:
    /// the cell under the point is the tile's root, the point moved half a cell back along an axis of
    /// span 2 and the root one cell back along an axis of span 3 (span: highest offset minus lowest).
    static std::vector<TileDrop> FindTileDrops(const Merge::IMergeCellsController& board,
                                               const Balance::TileShape& tile);
};

} // namespace Game::App
