#pragma once

#include "balance/TileShape.h"
#include "buffs/EntityBuffType.h"

#include <string>

namespace Game::Location::Tiles {

/// One card of the tile offer after a won wave: the footprint, the buff its cells will carry and the
/// buff's description.
struct CellsTileOfferEntry {
    Balance::TileShape tile;
    Buffs::EntityBuffType buffType = Buffs::EntityBuffType::None;
    std::string desc;
};

} // namespace Game::Location::Tiles
