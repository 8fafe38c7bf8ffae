#pragma once

#include "engine/core/Event.h"

#include <vector>

namespace Game::Battle {
class BattleEntity;
}

namespace Game::Merge {
class MergeCell;

/// The shop places below the board.
class IMergeShopController {
public:
    using BattleEntity = Battle::BattleEntity;

    virtual ~IMergeShopController() = default;

    /// The places in place order.
    virtual const std::vector<Merge::MergeCell*>& ShopCells() const = 0;
    virtual Engine::Event<BattleEntity*>& OnUnitEnterToShopEvent() = 0;
    virtual Engine::Event<BattleEntity*>& OnUnitLeaveFromShopEvent() = 0;
    /// Removes the units and their records, then shows the places.
    virtual void RerollShop() = 0;
    virtual void ClearShopArea() = 0;
    virtual void ShowShop() = 0;
    virtual void HideShop() = 0;
};

} // namespace Game::Merge
