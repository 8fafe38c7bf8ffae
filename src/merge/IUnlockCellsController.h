#pragma once

#include "buffs/EntityBuffType.h"

#include <vector>

namespace Game::Merge {
class MergeCell;

/// Opens the board cells under a dropped tile.
class IUnlockCellsController {
public:
    virtual ~IUnlockCellsController() = default;
    /// True when the cells were opened (and saved) with the buff; false leaves the board as it was.
    virtual bool TryUnlockCells(const std::vector<Merge::MergeCell*>& cells,
                                Buffs::EntityBuffType buffType) = 0;
};

} // namespace Game::Merge
