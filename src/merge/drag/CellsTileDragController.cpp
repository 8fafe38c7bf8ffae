/*
 * Carries the stored tile through one drag: pick-up takes its view and disables the storage
 * collider, following moves the view and refreshes markers, and release tries to unlock the
 * covered cells. The held view reference is the drag state. Highlighting and release share one
 * cell lookup, so the marked cells are those a release at the same pointer position would use.
 * Every release of a held tile ends in ReturnCellsTile, which restores the collider and clears the
 * reference.
 */
#include "merge/drag/CellsTileDragController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/input/BoxCollider.h"
#include "merge/IMergeCellsController.h"
#include "merge/IMergeShopTileStorageController.h"
#include "merge/IUnlockCellsController.h"
#include "merge/MergeCell.h"
#include "merge/MergeHighlightViewController.h"
#include "merge/drag/IMergeDragView.h"

namespace Game::Merge {

void CellsTileDragController::Inject(Engine::DI::Container& container) {
    storage = container.TryResolve<IMergeShopTileStorageController>();
    cells = container.TryResolve<IMergeCellsController>();
    unlockCells = container.TryResolve<IUnlockCellsController>();
}

bool CellsTileDragController::TryPickUp(const Engine::GameObject* hitObject) {
    Engine::BoxCollider* storageCollider = storage == nullptr ? nullptr : storage->AreaCollider();
    // An area without a waiting tile has nothing to pick up: the press goes on to the cell under it.
    if (storageCollider == nullptr || !storage->CellsTile().has_value() ||
        hitObject != &storageCollider->gameObject()) {
        return false;
    }
    cellsTileView = storage->TileView();
    // The board's collider takes the following hits.
    SetStorageColliderEnabled(false);
    return true;
}

void CellsTileDragController::Follow() {
    Engine::Transform* tile = cellsTileView.Get();
    if (tile == nullptr) {
        return;
    }
    tile->SetPosition(view.HeldItemPosition());
    TryUpdateCellHighlightsForCellsTile(view.PointerPosition());
}

bool CellsTileDragController::TryUnlockCells() {
    if (!cellsTileView) {
        return false;
    }
    view.DisableMoveHighlights();
    const std::vector<MergeCell*> tileCells = GetCellsForTilePosition(view.PointerPosition());
    // The conditional yields a temporary optional that this reference keeps alive, so the shape
    // read here is separate from the one in storage.
    const std::optional<Balance::TileShape>& tile = storage == nullptr ? std::nullopt : storage->CellsTile();
    bool result = false;
    // The lookup leaves out cells off the board, so a smaller count means an overhang: a 3-cell
    // tile with one cell outside finds 2 and is refused.
    if (tile.has_value() && static_cast<int>(tileCells.size()) == tile->CellsCount()) {
        if (unlockCells != nullptr && unlockCells->TryUnlockCells(tileCells, storage->CellsBuffType())) {
            // The stored tile is used up only after a successful unlock; a refusal leaves it
            // waiting for another try.
            storage->PlaceCellsTile();
        }
        result = true;
    }
    ReturnCellsTile();
    return result;
}

void CellsTileDragController::ReturnCellsTile() {
    view.DisableMoveHighlights();
    if (storage != nullptr) {
        storage->ResetCellsTilePosition();
    }
    SetStorageColliderEnabled(true);
    cellsTileView.Reset();
}

std::vector<MergeCell*> CellsTileDragController::GetCellsForTilePosition(Engine::Vector3 position) const {
    std::vector<MergeCell*> result;
    if (storage == nullptr || cells == nullptr || !storage->CellsTile().has_value()) {
        return result;
    }
    const Balance::TileShape& tile = *storage->CellsTile();
    const Engine::Vector2 cellSize = storage->CellSize();
    const int shiftX = tile.RootShiftX();
    const int shiftZ = tile.RootShiftZ();
    Engine::Vector3 probe = position;
    // A side of two cells has its middle on the border between them, so the probe moves back half
    // a cell to pick the lower one. With cells 1 wide, a pointer at x 3.4 probes 2.9.
    if (tile.Width() == 2) {
        probe.x -= cellSize.x * 0.5f;
    }
    if (tile.Height() == 2) {
        probe.z -= cellSize.y * 0.5f;
    }
    // Tiles open board cells only: a shop place is no root, and no cell of the tile.
    const MergeCell* root = cells->TryGetCellAtPosition(probe);
    if (root == nullptr || root->IsShop()) {
        return result;
    }
    for (const Balance::CellOffset& offset : tile.Shape()) {
        // Offsets count from the root cell plus the shape's shift: root x 4, offset 1 and shift -1
        // give x 4.
        MergeCell* cell = cells->GetCell(root->X() + offset.x + shiftX, root->Z() + offset.y + shiftZ);
        if (cell != nullptr && !cell->IsShop()) {
            result.push_back(cell);
        }
    }
    return result;
}

void CellsTileDragController::TryUpdateCellHighlightsForCellsTile(Engine::Vector3 hitPoint) {
    // Clearing first removes markers from cells the tile has just left.
    view.DisableMoveHighlights();
    MergeHighlightViewController* markers = view.Highlight();
    if (markers == nullptr) {
        return;
    }
    for (MergeCell* cell : GetCellsForTilePosition(hitPoint)) {
        markers->TrySetCellHighlightForCellsTile(*cell);
    }
}

void CellsTileDragController::SetStorageColliderEnabled(bool enabled) {
    if (Engine::BoxCollider* collider = storage == nullptr ? nullptr : storage->AreaCollider()) {
        collider->SetEnabled(enabled);
    }
}

} // namespace Game::Merge
