#pragma once

#include "balance/TileShape.h"
#include "buffs/EntityBuffType.h"
#include "engine/core/math/Vector2.h"

#include <optional>

namespace Engine {
class BoxCollider;
class Transform;
} // namespace Engine

namespace Game::Merge {

/// The storage area below the board where a chosen cell tile waits until the player drags it onto the
/// board.
class IMergeShopTileStorageController {
public:
    virtual ~IMergeShopTileStorageController() = default;

    /// The collider the drag view recognises as "the tile was picked up".
    virtual Engine::BoxCollider* AreaCollider() = 0;
    /// The tile view's transform.
    virtual Engine::Transform* TileView() = 0;
    virtual Engine::Vector2 CellSize() const = 0;
    virtual const std::optional<Balance::TileShape>& CellsTile() const = 0;
    virtual Buffs::EntityBuffType CellsBuffType() const = 0;
    virtual void InitStorageArea() = 0;
    virtual void DespawnStorageArea() = 0;
    virtual void InitCellsTile(const Balance::TileShape& cellsTile, Buffs::EntityBuffType buffType) = 0;
    virtual void ResetCellsTilePosition() = 0;
    virtual void PlaceCellsTile() = 0;
};

} // namespace Game::Merge
