/*
 * Builds the merge board as a grid of cells with their views, answers lookups by index, footprint,
 * position or unit, and keeps count of the units standing on it. Inject has to run before
 * CreateGrid, which instantiates through the stored container. The cells own the state: their put
 * and take events come back here, are passed on to outside listeners and trigger a recount. Shop
 * places belong to the shop component, so index and position lookups ask it separately, while the
 * count covers board cells alone.
 */
#include "merge/MergeGridViewController.h"

#include "balance/BalanceContainer.h"
#include "battle/BattleEntity.h"
#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "merge/IMergeShopAreaLayout.h"
#include "merge/IMergeShopController.h"
#include "merge/IMergeTileStorageAreaLayout.h"
#include "merge/LocationProgress.h"
#include "merge/LocationStartLayoutInfo.h"
#include "merge/MergeCell.h"
#include "merge/MergeCellHighlightView.h"
#include "merge/MergeCellView.h"
#include "persistence/Storage.h"

#include <algorithm>

namespace Game::Merge {

void MergeGridViewController::Inject(Engine::DI::Container& scope) {
    container = &scope;
    // Both lookups may give null: without balance data CreateGrid unlocks no cell.
    balance = scope.TryResolve<Balance::BalanceContainer>();
    storage = scope.TryResolve<Persistence::Storage>();
}

IMergeShopController* MergeGridViewController::Shop() const {
    // A cast across from the component to its interface; an empty reference or another kind of
    // component gives null, so callers check the result.
    return dynamic_cast<IMergeShopController*>(shopArea.Get());
}

// Centres the grid on this object's position. With width 5 and cell width 1, x = 0 lies at -2 and
// x = 4 at +2; with height 4 and cell depth 1, z runs from -1.5 to +1.5.
Engine::Vector3 MergeGridViewController::GetCellPosition(int x, int z) const {
    const Engine::Vector3 p = transform().position();
    return {cellSize.x * (static_cast<float>(x) - static_cast<float>(width - 1) * 0.5f) + p.x, p.y,
            cellSize.y * (static_cast<float>(z) - static_cast<float>(height - 1) * 0.5f) + p.z};
}

void MergeGridViewController::CreateGrid() {
    ClearCells();
    const auto* layout = balance == nullptr ? nullptr : balance->Get<LocationStartLayoutInfo>();
    const int location = CurrentLocation(storage);
    for (int x = 0; x < width; ++x) {
        for (int z = 0; z < height; ++z) {
            const Engine::Vector3 position = GetCellPosition(x, z);
            Merge::MergeCellView* floor = nullptr;
            if (Engine::GameObject* copy = container->Instantiate(mergeCellPrefab, &transform())) {
                floor = copy->GetComponent<Merge::MergeCellView>();
            }
            if (floor != nullptr) {
                floor->Init(x, z, position, cellSize);
            }
            Merge::MergeCellHighlightView* marker = nullptr;
            if (Engine::GameObject* copy = container->Instantiate(mergeCellHighlightPrefab, &transform())) {
                marker = copy->GetComponent<Merge::MergeCellHighlightView>();
            }
            if (marker != nullptr) {
                marker->Init(x, z, position).SetActive(false);
            }
            // The cell is created even when a prefab or its view component is absent; it then
            // receives null for that view.
            auto cell = std::make_unique<MergeCell>(x, z, position, floor, marker);
            if (layout != nullptr && layout->IsCellAvailable(location, x, z)) {
                cell->UnlockCell();
            }
            cell->OnEntityPutToCellEvent.AddListener(this, &MergeGridViewController::OnCellEntityPut);
            cell->OnEntityTakenFromCellEvent.AddListener(this, &MergeGridViewController::OnCellEntityTaken);
            // The map borrows the pointer. Moving the unique_ptr into the vector, or growing the
            // vector, leaves the cell's address unchanged.
            cellsByPosition[{x, z}] = cell.get();
            cells.push_back(std::move(cell));
            CheckUnitsOnBoard();
        }
    }
    SetUpShopArea();
    SetUpStorageArea();
}

void MergeGridViewController::SetUpShopArea() {
    if (auto* layout = dynamic_cast<IMergeShopAreaLayout*>(shopArea.Get())) {
        // The layout values go in before the area is initialised. The row index passed here is the
        // same x under which GetCell looks for shop places.
        layout->SetShopLayout(ShopItemsCount, cellSize, ShopRowCellsIndex);
        layout->InitShopArea();
    }
}

void MergeGridViewController::SetUpStorageArea() {
    if (auto* layout = dynamic_cast<IMergeTileStorageAreaLayout*>(mergeShopTileStorageArea.Get())) {
        layout->SetCellSize(cellSize);
        layout->InitStorageArea();
    }
}

void MergeGridViewController::OnCellEntityPut(BattleEntity* const& entity) {
    // Listeners are told before the recount, so during this event UnitsOnBoardCount still gives
    // the previous number.
    OnEntityPutToCellEvent.Invoke(entity);
    CheckUnitsOnBoard();
}

void MergeGridViewController::OnCellEntityTaken(BattleEntity* const& entity) {
    OnEntityTakenFromCellEvent.Invoke(entity);
    CheckUnitsOnBoard();
}

void MergeGridViewController::CheckUnitsOnBoard() {
    entitiesOnBoard.clear();
    for (const auto& cell : cells) {
        BattleEntity* unit = cell->CellObject();
        if (cell->IsShop() || !cell->IsUnlocked() || unit == nullptr) {
            continue;
        }
        // A unit may be held by several cells but counts once: one unit on two cells plus another
        // on a single cell gives 2, not 3.
        if (std::find(entitiesOnBoard.begin(), entitiesOnBoard.end(), unit) == entitiesOnBoard.end()) {
            entitiesOnBoard.push_back(unit);
        }
    }
    const int count = static_cast<int>(entitiesOnBoard.size());
    if (count != unitsOnBoardCountOld) {
        // Stored before the event is raised, so listeners that read UnitsOnBoardCount see the new
        // value.
        unitsOnBoardCount = count;
        OnUnitsOnBoardChangedEvent.Invoke(count);
    }
    unitsOnBoardCountOld = unitsOnBoardCount;
}

std::vector<MergeCell*> MergeGridViewController::Cells() const {
    std::vector<MergeCell*> result;
    result.reserve(cells.size());
    for (const auto& cell : cells) {
        result.push_back(cell.get());
    }
    return result;
}

// The order is the placement preference: highest z first, and in each row from the centre
// outwards, lower x before higher. Width 5 gives columns 2, 1, 3, 0, 4. With an even width such as
// 4 the last step asks for column 4, which the map lookup rejects.
std::vector<MergeCell*> MergeGridViewController::PlaceableFreeCells() const {
    std::vector<MergeCell*> result;
    const int centre = width / 2;
    const auto take = [&](int x, int z) {
        const auto found = cellsByPosition.find({x, z});
        if (found != cellsByPosition.end() && found->second->IsPlaceable()) {
            result.push_back(found->second);
        }
    };
    for (int z = height - 1; z >= 0; --z) {
        for (int d = 0; d <= centre; ++d) {
            take(centre - d, z);
            if (d > 0) {
                take(centre + d, z);
            }
        }
    }
    return result;
}

MergeCell* MergeGridViewController::GetCell(int x, int z) const {
    // Board columns start at 0, so -1 is free to mean the shop row. If no shop place matches, the
    // map lookup below finds nothing either and the result is null.
    if (x == ShopRowCellsIndex) {
        if (const IMergeShopController* shop = Shop()) {
            for (MergeCell* place : shop->ShopCells()) {
                if (place != nullptr && place->Z() == z) {
                    return place;
                }
            }
        }
    }
    const auto found = cellsByPosition.find({x, z});
    return found == cellsByPosition.end() ? nullptr : found->second;
}

std::vector<MergeCell*>
MergeGridViewController::GetCells(const MergeCell& rootCell,
                                  const std::vector<Balance::CellOffset>& offsets) const {
    std::vector<MergeCell*> result;
    for (const Balance::CellOffset& offset : offsets) {
        // The offset's y runs along the board's z. Positions without a cell are dropped, so a
        // result shorter than the offsets means the footprint leaves the grid. From column 0, an
        // offset of -1 in x reaches the shop row.
        if (MergeCell* cell = GetCell(rootCell.X() + offset.x, rootCell.Z() + offset.y)) {
            result.push_back(cell);
        }
    }
    return result;
}

// Compares x and z only; height is ignored. Edges are inclusive, so a point on a shared border
// lies in both cells and TryGetCellAtPosition returns the one created first.
bool MergeGridViewController::Contains(const MergeCell& cell, Engine::Vector3 position) const {
    const Engine::Vector3 centre = cell.CellWorldPosition();
    return centre.x - cellSize.x / 2 <= position.x && position.x <= centre.x + cellSize.x / 2 &&
           centre.z - cellSize.y / 2 <= position.z && position.z <= centre.z + cellSize.y / 2;
}

MergeCell* MergeGridViewController::TryGetCellAtPosition(Engine::Vector3 position) const {
    for (const auto& cell : cells) {
        if (Contains(*cell, position)) {
            return cell.get();
        }
    }
    if (const IMergeShopController* shop = Shop()) {
        for (MergeCell* place : shop->ShopCells()) {
            if (place != nullptr && Contains(*place, position)) {
                return place;
            }
        }
    }
    return nullptr;
}

std::vector<MergeCell*> MergeGridViewController::GetCellsWithSameEntities(const BattleEntity& entity) const {
    std::vector<MergeCell*> result;
    for (const auto& cell : cells) {
        const BattleEntity* unit = cell->CellObject();
        // The occupied test must stay first, as it guards the unit pointer. The passed entity's
        // own board cells match too, and a unit held by several cells adds each of them.
        if (cell->IsOccupied() && unit->Type() == entity.Type() && unit->Level() == entity.Level()) {
            result.push_back(cell.get());
        }
    }
    return result;
}

// Half the board's depth plus one more cell below the centre, shifted by the offset: height 4,
// cell depth 1 and offset 0 give -3, one cell beyond the board's edge at -2.
float MergeGridViewController::ShopAreaLocalZ() const {
    return shopAreaOffset - cellSize.y * (static_cast<float>(height) * 0.5f + 1.0f);
}

float MergeGridViewController::CellsTileStorageAreaLocalZ() const {
    return cellsTileStorageAreaOffset - cellSize.y * (static_cast<float>(height) * 0.5f + 1.0f);
}

// Destroys the cells, so pointers handed out earlier by the lookups become invalid. The map is
// emptied along with them because it only borrows the same cells.
void MergeGridViewController::ClearCells() {
    for (const auto& cell : cells) {
        cell->OnEntityPutToCellEvent.RemoveListener(this, &MergeGridViewController::OnCellEntityPut);
        cell->OnEntityTakenFromCellEvent.RemoveListener(this, &MergeGridViewController::OnCellEntityTaken);
    }
    cells.clear();
    cellsByPosition.clear();
}

void MergeGridViewController::OnDestroy() {
    ClearCells();
}

} // namespace Game::Merge
