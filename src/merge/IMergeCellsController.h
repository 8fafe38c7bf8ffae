#pragma once

#include "balance/TileShape.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"

#include <vector>

namespace Game::Battle {
class BattleEntity;
}

namespace Game::Merge {
class MergeCell;

/// The board's cells and every question about where they are.
class IMergeCellsController {
public:
    using MergeCell = Merge::MergeCell;

    virtual ~IMergeCellsController() = default;

    /// X and Z extent of one cell.
    virtual Engine::Vector2 CellSize() const = 0;
    /// Board cells in creation order; shop places are not among them.
    virtual std::vector<MergeCell*> Cells() const = 0;
    /// Free, unlocked board cells in the order new units are placed.
    virtual std::vector<MergeCell*> PlaceableFreeCells() const = 0;
    virtual void CreateGrid() = 0;
    /// x = −1 looks among the shop places by z; nullptr when there is no such cell.
    virtual MergeCell* GetCell(int x, int z) const = 0;
    /// The existing cells of the footprint rooted at `rootCell`, in offset order.
    virtual std::vector<MergeCell*> GetCells(const MergeCell& rootCell,
                                             const std::vector<Balance::CellOffset>& offsets) const = 0;
    virtual MergeCell* TryGetCellAtPosition(Engine::Vector3 position) const = 0;
    /// Occupied unlocked board cells whose unit has the kind and level of `entity`.
    virtual std::vector<MergeCell*> GetCellsWithSameEntities(const Battle::BattleEntity& entity) const = 0;
};

} // namespace Game::Merge
