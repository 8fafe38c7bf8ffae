#pragma once

#include "buffs/EntityBuffType.h"

#include <vector>

namespace Game::Merge::ViewController {
class MergeCell;
}

namespace Game::Merge::Controller {

/// Opens the board cells under a dropped tile.
class IUnlockCellsController {
public:
    virtual ~IUnlockCellsController() = default;
    /// True when the cells were opened (and saved) with the buff; false leaves the board as it was.
    virtual bool TryUnlockCells(const std::vector<ViewController::MergeCell*>& cells,
                                Buffs::Data::EntityBuffType buffType) = 0;
};

} // namespace Game::Merge::Controller
