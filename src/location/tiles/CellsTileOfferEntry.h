#pragma once

#include "balance/TileShape.h"
#include "buffs/EntityBuffType.h"

#include <string>

namespace Game::Merge::Data {

/// One card of the tile offer after a won wave: the footprint, the buff its cells will carry and the
/// buff's description.
struct CellsTileOfferEntry {
    TileShape tile;
    Buffs::Data::EntityBuffType buffType = Buffs::Data::EntityBuffType::None;
    std::string desc;
};

} // namespace Game::Merge::Data
