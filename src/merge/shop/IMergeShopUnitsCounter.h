#pragma once

namespace Game::Merge {

/// Keeps the board's unit counters true when the shop throws units away for good (a restock or the
/// clearing after a won wave). The units controller raised both counters when it stocked those units;
/// without this the party bar would count units that no longer exist until the next battle.
class IMergeShopUnitsCounter {
public:
    virtual ~IMergeShopUnitsCounter() = default;
    /// One stocked unit and its record were removed from the shop.
    virtual void OnShopUnitRemoved() = 0;
};

} // namespace Game::Merge
