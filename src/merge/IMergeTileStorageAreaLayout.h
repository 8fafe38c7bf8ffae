#pragma once

#include "engine/core/math/Vector2.h"

namespace Game::Merge {

/// What the board sets on the tile storage area before the area is built.
class IMergeTileStorageAreaLayout {
public:
    virtual ~IMergeTileStorageAreaLayout() = default;
    virtual void SetCellSize(Engine::Vector2 cellSize) = 0;
    virtual void InitStorageArea() = 0;
};

} // namespace Game::Merge
