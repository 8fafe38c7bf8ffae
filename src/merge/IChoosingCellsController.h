#pragma once

#include "balance/TileShape.h"
#include "buffs/EntityBuffType.h"

namespace Game::Merge {

/// Takes the tile the player chose from the offer and hands it to the storage area.
class IChoosingCellsController {
public:
    virtual ~IChoosingCellsController() = default;
    virtual void ChooseTile(const Balance::TileShape& cellsTile, Buffs::EntityBuffType buffType) = 0;
};

} // namespace Game::Merge
