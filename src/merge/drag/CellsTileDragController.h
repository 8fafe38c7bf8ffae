#pragma once

#include "engine/core/Ref.h"
#include "engine/core/math/Vector3.h"

#include <vector>

namespace Engine {
class GameObject;
class Transform;
namespace DI {
class Container;
}
} // namespace Engine

namespace Game::Merge {
class IMergeCellsController;
class IMergeDragView;
class IMergeShopTileStorageController;
class IUnlockCellsController;
class MergeCell;

/// Drags the cell tile waiting in the storage area: it follows the pointer over the board and, released
/// wholly over the board, asks to open the cells under it; it goes back to the storage area in any case.
class CellsTileDragController {
public:
    explicit CellsTileDragController(IMergeDragView& view) : view(view) {}

    void Inject(Engine::DI::Container& container);

    bool IsHeld() const { return static_cast<bool>(cellsTileView); }

    /// Picks the waiting tile up when `hitObject` is the storage area's collider; false otherwise.
    bool TryPickUp(const Engine::GameObject* hitObject);
    /// Moves the held tile to the pointer and marks the cells under it.
    void Follow();
    /// Asks to open the cells under the held tile, then returns it. False when no tile is held or the tile
    /// does not lie wholly over the board; true otherwise, whether or not the cells opened.
    bool TryUnlockCells();
    /// Puts the tile back at the storage area and lets the area take presses again.
    void ReturnCellsTile();

private:
    std::vector<MergeCell*> GetCellsForTilePosition(Engine::Vector3 position) const;
    void TryUpdateCellHighlightsForCellsTile(Engine::Vector3 hitPoint);
    void SetStorageColliderEnabled(bool enabled);

    IMergeDragView& view;
    IMergeShopTileStorageController* storage = nullptr;
    IMergeCellsController* cells = nullptr;
    IUnlockCellsController* unlockCells = nullptr;

    Engine::Ref<Engine::Transform> cellsTileView;
};

} // namespace Game::Merge
