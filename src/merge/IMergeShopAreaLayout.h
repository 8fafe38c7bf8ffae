#pragma once

#include "engine/core/math/Vector2.h"

namespace Game::Merge {

/// What the board sets on the shop area before the shop builds its places.
class IMergeShopAreaLayout {
public:
    virtual ~IMergeShopAreaLayout() = default;
    virtual void SetShopLayout(int shopPlacesCount, Engine::Vector2 cellSize, int shopRowIndex) = 0;
    virtual void InitShopArea() = 0;
};

} // namespace Game::Merge
