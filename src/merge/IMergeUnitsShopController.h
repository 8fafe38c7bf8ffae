#pragma once

namespace Game::Merge {

/// Restocks the shop with random units of the location.
class IMergeUnitsShopController {
public:
    virtual ~IMergeUnitsShopController() = default;
    virtual void RerollShop() = 0;
};

} // namespace Game::Merge
