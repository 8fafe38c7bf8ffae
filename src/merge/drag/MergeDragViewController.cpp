#include "merge/drag/MergeDragViewController.h"

#include "balance/BalanceContainer.h"
#include "balance/BattleEntitiesInfo.h"
#include "battle/BattleEntity.h"
#include "battle/EntityBaseStateMachine.h"
#include "battle/EntityShape.h"
#include "camera/CameraMoveController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/input/BoxCollider.h"
#include "engine/render/QuadRenderer.h"
#include "merge/IMergeCellsController.h"
#include "merge/IMergeShopTileStorageController.h"
#include "merge/IUnlockCellsController.h"
#include "merge/MergeCell.h"
#include "merge/MergeCellView.h"
#include "merge/MergeGridUnitsController.h"
#include "merge/MergeHighlightViewController.h"

#include <algorithm>

namespace Game::Merge {

namespace {

using State = Merge::MergeCellHighlightView::State;

const Engine::Color MergeColor{0.0f, 1.0f, 0.0f, 1.0f};
const Engine::Color FreeColor{1.0f, 1.0f, 1.0f, 1.0f};
const Engine::Color BlockedColor{1.0f, 0.0f, 0.0f, 1.0f};

bool SameKindAndLevel(const Battle::BattleEntity& a, const Battle::BattleEntity& b) {
    return a.Type() == b.Type() && a.Level() == b.Level();
}

} // namespace

void MergeDragViewController::Inject(Engine::DI::Container& container) {
    balance = container.TryResolve<Balance::BalanceContainer>();
    storage = container.TryResolve<IMergeShopTileStorageController>();
    units = container.TryResolve<MergeGridUnitsController>();
    cells = container.TryResolve<IMergeCellsController>();
    unlockCells = container.TryResolve<IUnlockCellsController>();
    cameraMove = container.TryResolve<Camera::CameraMoveController>();
}

void MergeDragViewController::Awake() {
    highlight = GetComponent<MergeHighlightViewController>();
}

MergeHighlightViewController* MergeDragViewController::Highlight() {
    if (!highlight) {
        // Added after this component: look again rather than drive no markers at all.
        highlight = GetComponent<MergeHighlightViewController>();
    }
    return highlight.Get();
}

void MergeDragViewController::DisableMoveHighlights() {
    if (MergeHighlightViewController* markers = Highlight()) {
        markers->TryDisableCellsHighlight({State::EnabledCell, State::OccupiedCell});
    }
}

void MergeDragViewController::LockCamera() {
    if (cameraMove != nullptr) {
        cameraMove->LockCamera();
    }
}

void MergeDragViewController::UnlockCamera() {
    if (cameraMove != nullptr) {
        cameraMove->UnlockCamera();
    }
}

// ---- pointer ----------------------------------------------------------------------------------------

bool MergeDragViewController::TryUpdateMousePosition(const Engine::PointerEventData& eventData, bool force) {
    const Engine::RaycastResult& hit = eventData.pointerCurrentRaycast;
    // A pointer over nothing has no hit point: the last accepted one stays.
    if (!hit.isValid()) {
        return false;
    }
    if (!force && hit.gameObject.Get() != &gameObject()) {
        return false;
    }
    pointerPosition = hit.worldPosition;
    return true;
}

MergeCell* MergeDragViewController::CellUnderPointer(const Engine::PointerEventData& eventData) const {
    const Engine::RaycastResult& hit = eventData.pointerCurrentRaycast;
    if (cells == nullptr || !hit.isValid()) {
        return nullptr;
    }
    return cells->TryGetCellAtPosition(hit.worldPosition);
}

void MergeDragViewController::OnPointerDown(const Engine::PointerEventData& eventData) {
    TryUpdateMousePosition(eventData, true);
    Engine::BoxCollider* storageCollider = storage == nullptr ? nullptr : storage->AreaCollider();
    // An area without a waiting tile has nothing to pick up: the press goes on to the cell under it.
    if (storageCollider != nullptr && storage->CellsTile().has_value() &&
        eventData.pointerCurrentRaycast.gameObject.Get() == &storageCollider->gameObject()) {
        cellsTileView = storage->TileView();
        // The board's collider takes the following hits.
        SetStorageColliderEnabled(false);
        return;
    }
    MergeCell* cell = CellUnderPointer(eventData);
    if (cell == nullptr || cell->IsFree() || !cell->IsUnlocked()) {
        if (unitRootCell != nullptr) {
            TrySetUnitToCell(unitRootCell);
        }
        return;
    }
    if (!draggedUnit) {
        MergeCell* root = nullptr;
        draggedUnit = MergeGridUnitsController::TryTakeUnitFromCell(cell, root);
        if (BattleEntity* unit = draggedUnit.Get()) {
            CreateUnitShape();
            if (MergeHighlightViewController* markers = Highlight()) {
                markers->TryEnableCellsHighlight(*unit);
            }
            if (auto* stateMachine = unit->StateMachine()) {
                stateMachine->GrabToDrag();
            }
            LockCamera();
            unitRootCell = root;
        }
        PlaceDraggedUnitAtPointer();
        return;
    }
    MergeUnitOrReturnUnitToCell(cell);
}

void MergeDragViewController::OnDrag(const Engine::PointerEventData& eventData) {
    if (Engine::Transform* tile = cellsTileView.Get()) {
        if (!TryUpdateMousePosition(eventData, false)) {
            ReturnCellsTile();
            return;
        }
        tile->SetPosition(pointerPosition + draggingOffset);
        TryUpdateCellHighlightsForCellsTile(eventData.pointerCurrentRaycast.worldPosition);
        return;
    }
    if (!draggedUnit) {
        return;
    }
    if (TryUpdateMousePosition(eventData, false)) {
        PlaceDraggedUnitAtPointer();
        TryUpdateCellHighlights(eventData.pointerCurrentRaycast.worldPosition);
        return;
    }
    if (unitRootCell != nullptr) {
        TrySetUnitToCell(unitRootCell);
    }
}

void MergeDragViewController::OnPointerUp(const Engine::PointerEventData& eventData) {
    TryUpdateMousePosition(eventData, true);
    if (TryUnlockCells()) {
        return;
    }
    MergeCell* cell = CellUnderPointer(eventData);
    if (cell == nullptr) {
        if (unitRootCell != nullptr) {
            TrySetUnitToCell(unitRootCell);
        }
        return;
    }
    if (!AllCellsInShapeIsPlaceable(*cell)) {
        MergeUnitOrReturnUnitToCell(cell);
        return;
    }
    TrySetUnitToCell(cell);
}

// ---- held unit --------------------------------------------------------------------------------------

std::optional<MergeDragViewController::Offsets> MergeDragViewController::HeldUnitFootprint() const {
    const BattleEntity* unit = draggedUnit.Get();
    const Battle::EntityShape* shape = unit == nullptr ? nullptr : unit->Shape();
    if (shape == nullptr || !shape->Shape().has_value()) {
        return std::nullopt;
    }
    return shape->Shape()->Shape();
}

std::optional<MergeDragViewController::Offsets>
MergeDragViewController::PlacementOffsets(const MergeCell& rootCell) const {
    if (!draggedUnit) {
        return std::nullopt;
    }
    if (rootCell.IsShop()) {
        return Offsets{{0, 0}};
    }
    return HeldUnitFootprint();
}

bool MergeDragViewController::AllCellsInShapeIsPlaceable(const MergeCell& rootCell) const {
    const std::optional<Offsets> offsets = PlacementOffsets(rootCell);
    if (!offsets || cells == nullptr) {
        return false;
    }
    const std::vector<MergeCell*> footprint = cells->GetCells(rootCell, *offsets);
    if (footprint.size() < offsets->size()) {
        return false; // part of the footprint lies off the board
    }
    // The held unit was taken off its former cells, so they count as free. A shop place is a drop target
    // only while the shop shows it: a unit left on a hidden place would be thrown away, record and all, by
    // the next restock.
    return std::all_of(footprint.begin(), footprint.end(), [](const MergeCell* cell) {
        return cell->IsPlaceable() && !IsHiddenShopPlace(*cell);
    });
}

bool MergeDragViewController::IsHiddenShopPlace(const MergeCell& cell) {
    if (!cell.IsShop()) {
        return false;
    }
    const Merge::MergeCellView* view = cell.CellViewObject();
    return view == nullptr || !view->gameObject().activeInHierarchy();
}

void MergeDragViewController::TrySetUnitToCell(MergeCell* cell) {
    BattleEntity* unit = draggedUnit.Get();
    if (unit == nullptr || cell == nullptr || units == nullptr || cells == nullptr) {
        return;
    }
    // A unit without a footprint stands on its cell alone, as the units controller places it.
    const Offsets offsets = PlacementOffsets(*cell).value_or(Offsets{{0, 0}});
    const std::vector<MergeCell*> footprint = cells->GetCells(*cell, offsets);
    if (!units->TryPutUnitIntoCell(unit, cell, footprint, unitRootCell)) {
        return; // refused: the unit stays held
    }
    DestroyUnitShape();
    if (MergeHighlightViewController* markers = Highlight()) {
        markers->TryDisableCellsHighlight(true, {});
    }
    const bool withBuff = std::any_of(footprint.begin(), footprint.end(), [](const MergeCell* footprintCell) {
        return footprintCell->BuffType() != Buffs::EntityBuffType::None;
    });
    if (auto* stateMachine = unit->StateMachine()) {
        stateMachine->PutBack(withBuff);
    }
    draggedUnit.Reset();
    UnlockCamera();
}

void MergeDragViewController::MergeUnitOrReturnUnitToCell(MergeCell* cell) {
    BattleEntity* unit = draggedUnit.Get();
    if (unit == nullptr) {
        return;
    }
    if (units != nullptr && units->TryMergeUnitWithCellUnit(unit, cell, unitRootCell)) {
        DestroyUnitShape();
        draggedUnit.Reset();
        unitRootCell = nullptr;
        if (MergeHighlightViewController* markers = Highlight()) {
            markers->TryDisableCellsHighlight(true, {});
        }
        OnMergedEvent.Invoke();
    } else if (unitRootCell != nullptr) {
        TrySetUnitToCell(unitRootCell);
    }
    UnlockCamera();
}

void MergeDragViewController::PlaceDraggedUnitAtPointer() {
    BattleEntity* unit = draggedUnit.Get();
    if (unit == nullptr) {
        return;
    }
    // The body hangs over its footprint as it does on a cell, so that the outline's root cell lies under
    // the pointer: what the player sees while holding is where the unit lands.
    unit->transform().SetPosition(pointerPosition + draggingOffset + draggedUnitOffset);
    if (Engine::GameObject* outline = unitShape.Get()) {
        outline->transform().SetPosition(unit->transform().position());
    }
}

// ---- outline ----------------------------------------------------------------------------------------

Engine::QuadRenderer* MergeDragViewController::UnitShapeCell(Balance::CellOffset offset) const {
    const auto found = unitShapeCells.find({offset.x, offset.y});
    return found == unitShapeCells.end() ? nullptr : found->second.Get();
}

Engine::Vector3 MergeDragViewController::UnitShapeOffset(const BattleEntity& unit) const {
    const auto* table = balance == nullptr ? nullptr : balance->Get<Balance::BattleEntitiesInfo>();
    const auto* row = table == nullptr ? nullptr : table->TryGetBattleEntityInfo(unit.Type(), unit.Level());
    if (row == nullptr || cells == nullptr) {
        return Engine::Vector3::Zero();
    }
    const Engine::Vector2 cellSize = cells->CellSize();
    return {cellSize.x * row->ShapeOffsetX(), 0.0f, cellSize.y * row->ShapeOffsetZ()};
}

void MergeDragViewController::CreateUnitShape() {
    DestroyUnitShape();
    draggedUnitOffset = Engine::Vector3::Zero();
    const BattleEntity* unit = draggedUnit.Get();
    if (unit == nullptr) {
        return;
    }
    Engine::GameObject& container = Engine::GameObject::Create(UnitShapeContainerName, &transform());
    unitShape = container;
    const Engine::Vector3 unitOffset = UnitShapeOffset(*unit);
    draggedUnitOffset = unitOffset;
    const std::optional<Offsets> footprint = HeldUnitFootprint();
    if (!footprint || cells == nullptr) {
        return;
    }
    const Engine::Vector2 cellSize = cells->CellSize();
    for (const Balance::CellOffset& offset : *footprint) {
        Engine::GameObject* copy = Engine::Instantiate(mergeUnitShape, &container.transform());
        if (copy == nullptr) {
            continue;
        }
        Engine::Transform& cell = copy->transform();
        // The picture lies on its local x-z plane: one cell along x and z.
        cell.SetLocalScale({cellSize.x, 1.0f, cellSize.y});
        cell.SetLocalPosition(cell.localPosition() +
                              Engine::Vector3{cellSize.x * static_cast<float>(offset.x) - unitOffset.x,
                                              -unitOffset.y,
                                              cellSize.y * static_cast<float>(offset.y) - unitOffset.z});
        unitShapeCells[{offset.x, offset.y}] = copy->GetComponentInChildren<Engine::QuadRenderer>(true);
    }
}

void MergeDragViewController::DestroyUnitShape() {
    if (Engine::GameObject* outline = unitShape.Get()) {
        Engine::Destroy(*outline);
    }
    unitShape.Reset();
    unitShapeCells.clear();
}

void MergeDragViewController::TryUpdateCellHighlights(Engine::Vector3 hitPoint) {
    MergeHighlightViewController* markers = Highlight();
    DisableMoveHighlights();
    const BattleEntity* unit = draggedUnit.Get();
    const std::optional<Offsets> footprint = HeldUnitFootprint();
    if (unit == nullptr || !footprint || cells == nullptr) {
        return;
    }
    MergeCell* root = cells->TryGetCellAtPosition(hitPoint);
    if (root == nullptr) {
        return;
    }
    const std::vector<MergeCell*> covered = cells->GetCells(*root, *footprint);
    const auto holdsEqualUnit = [unit](const MergeCell* cell) {
        const BattleEntity* other = cell->CellObject();
        return other != nullptr && SameKindAndLevel(*other, *unit);
    };
    const bool canBeMerged = std::any_of(covered.begin(), covered.end(), holdsEqualUnit);
    for (MergeCell* cell : covered) {
        // A merge candidate keeps its mark: marked as blocked it would read as "no drop here", and the
        // next refresh would switch it off for good.
        if (markers != nullptr && !holdsEqualUnit(cell)) {
            markers->TrySetCellHighlight(*cell);
        }
        Engine::QuadRenderer* outline = UnitShapeCell({cell->X() - root->X(), cell->Z() - root->Z()});
        if (outline == nullptr) {
            continue;
        }
        outline->color = canBeMerged ? MergeColor : (cell->IsPlaceable() ? FreeColor : BlockedColor);
    }
}

// ---- tile -------------------------------------------------------------------------------------------

bool MergeDragViewController::TryUnlockCells() {
    if (!cellsTileView) {
        return false;
    }
    DisableMoveHighlights();
    const std::vector<MergeCell*> tileCells = GetCellsForTilePosition(pointerPosition);
    const std::optional<Balance::TileShape>& tile = storage == nullptr ? std::nullopt : storage->CellsTile();
    bool result = false;
    if (tile.has_value() && static_cast<int>(tileCells.size()) == tile->CellsCount()) {
        if (unlockCells != nullptr && unlockCells->TryUnlockCells(tileCells, storage->CellsBuffType())) {
            storage->PlaceCellsTile();
        }
        result = true;
    }
    ReturnCellsTile();
    return result;
}

std::vector<MergeCell*> MergeDragViewController::GetCellsForTilePosition(Engine::Vector3 position) const {
    std::vector<MergeCell*> result;
    if (storage == nullptr || cells == nullptr || !storage->CellsTile().has_value()) {
        return result;
    }
    const Balance::TileShape& tile = *storage->CellsTile();
    const Engine::Vector2 cellSize = storage->CellSize();
    const int shiftX = tile.RootShiftX();
    const int shiftZ = tile.RootShiftZ();
    Engine::Vector3 probe = position;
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
        MergeCell* cell = cells->GetCell(root->X() + offset.x + shiftX, root->Z() + offset.y + shiftZ);
        if (cell != nullptr && !cell->IsShop()) {
            result.push_back(cell);
        }
    }
    return result;
}

void MergeDragViewController::TryUpdateCellHighlightsForCellsTile(Engine::Vector3 hitPoint) {
    DisableMoveHighlights();
    MergeHighlightViewController* markers = Highlight();
    if (markers == nullptr) {
        return;
    }
    for (MergeCell* cell : GetCellsForTilePosition(hitPoint)) {
        markers->TrySetCellHighlightForCellsTile(*cell);
    }
}

void MergeDragViewController::ReturnCellsTile() {
    DisableMoveHighlights();
    if (storage != nullptr) {
        storage->ResetCellsTilePosition();
    }
    SetStorageColliderEnabled(true);
    cellsTileView.Reset();
}

void MergeDragViewController::SetStorageColliderEnabled(bool enabled) {
    if (Engine::BoxCollider* collider = storage == nullptr ? nullptr : storage->AreaCollider()) {
        collider->SetEnabled(enabled);
    }
}

} // namespace Game::Merge
