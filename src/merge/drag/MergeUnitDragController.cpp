/*
 * Carries one unit from pick-up to drop, merge or return, and draws an outline of its footprint
 * meanwhile. Picking up takes the unit out of its cells, remembers its root cell, builds the
 * outline and locks the camera. Following moves body and outline together and recolours the
 * outline by what lies beneath. A release tries placement first and a merge second, with the root
 * cell as the fallback. The held reference decides whether a gesture has any effect, so it is
 * reset as soon as the unit has landed or merged.
 */
#include "merge/drag/MergeUnitDragController.h"

#include "balance/BalanceContainer.h"
#include "balance/BattleEntitiesInfo.h"
#include "battle/BattleEntity.h"
#include "battle/EntityBaseStateMachine.h"
#include "battle/EntityShape.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/render/QuadRenderer.h"
#include "merge/IMergeCellsController.h"
#include "merge/MergeCell.h"
#include "merge/MergeCellView.h"
#include "merge/MergeGridUnitsController.h"
#include "merge/MergeHighlightViewController.h"
#include "merge/drag/IMergeDragView.h"

#include <algorithm>

namespace Game::Merge {

namespace {

const Engine::Color MergeColor{0.0f, 1.0f, 0.0f, 1.0f};
const Engine::Color FreeColor{1.0f, 1.0f, 1.0f, 1.0f};
const Engine::Color BlockedColor{1.0f, 0.0f, 0.0f, 1.0f};

// Drives the colours and marks alone; whether a merge really happens is decided by the units
// controller on the drop.
bool SameKindAndLevel(const Battle::BattleEntity& a, const Battle::BattleEntity& b) {
    return a.Type() == b.Type() && a.Level() == b.Level();
}

} // namespace

void MergeUnitDragController::Inject(Engine::DI::Container& container) {
    balance = container.TryResolve<Balance::BalanceContainer>();
    units = container.TryResolve<MergeGridUnitsController>();
    cells = container.TryResolve<IMergeCellsController>();
}

// ---- gestures ---------------------------------------------------------------------------------------

void MergeUnitDragController::Press(MergeCell* cell) {
    // A press on no cell, a free one or a locked one can neither pick up nor merge, so it sends a
    // held unit home and otherwise does nothing.
    if (cell == nullptr || cell->IsFree() || !cell->IsUnlocked()) {
        ReturnToRootCell();
        return;
    }
    if (!draggedUnit) {
        PickUp(*cell);
        return;
    }
    // A unit can still be held at a new press, since the units controller may refuse a drop; this
    // press then acts as a second attempt to finish.
    MergeUnitOrReturnUnitToCell(cell);
}

void MergeUnitDragController::Follow() {
    if (!draggedUnit) {
        return;
    }
    PlaceDraggedUnitAtPointer();
    // Uses the bare pointer position, not the held item's position with its dragging offset, so
    // the marks match the cell a release would use.
    TryUpdateCellHighlights(view.PointerPosition());
}

void MergeUnitDragController::Release(MergeCell* cell) {
    if (cell == nullptr) {
        ReturnToRootCell();
        return;
    }
    // Placement is tested before merging. A target that cannot take the whole footprint, such as
    // one occupied by another unit, falls through to the merge attempt, which itself ends in a
    // return when it fails.
    if (!AllCellsInShapeIsPlaceable(*cell)) {
        MergeUnitOrReturnUnitToCell(cell);
        return;
    }
    TrySetUnitToCell(cell);
}

void MergeUnitDragController::ReturnToRootCell() {
    if (unitRootCell != nullptr) {
        TrySetUnitToCell(unitRootCell);
    }
}

void MergeUnitDragController::PickUp(MergeCell& cell) {
    MergeCell* root = nullptr;
    // The second argument receives the unit's root cell, which may differ from the pressed one
    // when the unit covers several cells. It goes to a local first, so a failed pick-up leaves the
    // remembered root untouched.
    draggedUnit = MergeGridUnitsController::TryTakeUnitFromCell(&cell, root);
    BattleEntity* unit = draggedUnit.Get();
    if (unit == nullptr) {
        return; // a unit in battle stays where it is
    }
    // Must come before the unit is placed at the pointer below, because building the outline also
    // works out the body offset that the placement adds.
    CreateUnitShape();
    if (MergeHighlightViewController* markers = view.Highlight()) {
        markers->TryEnableCellsHighlight(*unit);
    }
    if (auto* stateMachine = unit->StateMachine()) {
        stateMachine->GrabToDrag();
    }
    view.LockCamera();
    unitRootCell = root;
    PlaceDraggedUnitAtPointer();
}

// ---- held unit --------------------------------------------------------------------------------------

std::optional<MergeUnitDragController::Offsets> MergeUnitDragController::HeldUnitFootprint() const {
    // Nothing held, no shape component and a shape without a value all give nullopt, which callers
    // must tell apart from a footprint of one cell.
    const BattleEntity* unit = draggedUnit.Get();
    const Battle::EntityShape* shape = unit == nullptr ? nullptr : unit->Shape();
    if (shape == nullptr || !shape->Shape().has_value()) {
        return std::nullopt;
    }
    return shape->Shape()->Shape();
}

std::optional<MergeUnitDragController::Offsets>
MergeUnitDragController::PlacementOffsets(const MergeCell& rootCell) const {
    if (!draggedUnit) {
        return std::nullopt;
    }
    // A shop place takes a unit of any size on one cell: a unit two cells wide needs both on the
    // board but just {0, 0} here.
    if (rootCell.IsShop()) {
        return Offsets{{0, 0}};
    }
    return HeldUnitFootprint();
}

bool MergeUnitDragController::AllCellsInShapeIsPlaceable(const MergeCell& rootCell) const {
    const std::optional<Offsets> offsets = PlacementOffsets(rootCell);
    if (!offsets || cells == nullptr) {
        return false;
    }
    const std::vector<MergeCell*> footprint = cells->GetCells(rootCell, *offsets);
    // Cells off the board are missing from the result, so a footprint of three offsets that yields
    // two cells is refused even if both are free.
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

bool MergeUnitDragController::IsHiddenShopPlace(const MergeCell& cell) {
    if (!cell.IsShop()) {
        return false;
    }
    const Merge::MergeCellView* cellView = cell.CellViewObject();
    // The hierarchy is checked, not the view's own flag, so a place also counts as hidden when a
    // parent of it is switched off.
    return cellView == nullptr || !cellView->gameObject().activeInHierarchy();
}

void MergeUnitDragController::TrySetUnitToCell(MergeCell* cell) {
    BattleEntity* unit = draggedUnit.Get();
    if (unit == nullptr || cell == nullptr || units == nullptr || cells == nullptr) {
        return;
    }
    // A unit without a footprint stands on its cell alone, as the units controller places it.
    const Offsets offsets = PlacementOffsets(*cell).value_or(Offsets{{0, 0}});
    const std::vector<MergeCell*> footprint = cells->GetCells(*cell, offsets);
    // Comes before any clean-up: on a refusal the outline, the marks, the camera lock and the hold
    // must all stay as they are for the next attempt.
    if (!units->TryPutUnitIntoCell(unit, cell, footprint, unitRootCell)) {
        return; // refused: the unit stays held
    }
    DestroyUnitShape();
    if (MergeHighlightViewController* markers = view.Highlight()) {
        markers->TryDisableCellsHighlight(true, {});
    }
    // One buffed cell anywhere under the footprint is enough; the state machine is told so as the
    // unit is put back.
    const bool withBuff = std::any_of(footprint.begin(), footprint.end(), [](const MergeCell* footprintCell) {
        return footprintCell->BuffType() != Buffs::EntityBuffType::None;
    });
    if (auto* stateMachine = unit->StateMachine()) {
        stateMachine->PutBack(withBuff);
    }
    // From here on nothing is held, so later calls to follow, release or return find no unit and
    // leave early.
    draggedUnit.Reset();
    view.UnlockCamera();
}

void MergeUnitDragController::MergeUnitOrReturnUnitToCell(MergeCell* cell) {
    BattleEntity* unit = draggedUnit.Get();
    if (unit == nullptr) {
        return;
    }
    // After a successful merge the local unit pointer is not used again, and the hold and its root
    // are cleared with it.
    if (units != nullptr && units->TryMergeUnitWithCellUnit(unit, cell, unitRootCell)) {
        DestroyUnitShape();
        draggedUnit.Reset();
        unitRootCell = nullptr;
        if (MergeHighlightViewController* markers = view.Highlight()) {
            markers->TryDisableCellsHighlight(true, {});
        }
        // Raised after the hold is cleared, so listeners that ask for the dragged unit or its root
        // cell get nullptr.
        merged.Invoke();
    } else {
        ReturnToRootCell();
    }
    view.UnlockCamera();
}

void MergeUnitDragController::PlaceDraggedUnitAtPointer() {
    BattleEntity* unit = draggedUnit.Get();
    if (unit == nullptr) {
        return;
    }
    // The body hangs over its footprint as it does on a cell, so that the outline's root cell lies under
    // the pointer: what the player sees while holding is where the unit lands.
    unit->transform().SetPosition(view.HeldItemPosition() + draggedUnitOffset);
    // The outline takes the body's position, not the pointer's; its cells were shifted back by the
    // body offset when they were built.
    if (Engine::GameObject* outline = unitShape.Get()) {
        outline->transform().SetPosition(unit->transform().position());
    }
}

// ---- outline ----------------------------------------------------------------------------------------

Engine::QuadRenderer* MergeUnitDragController::UnitShapeCell(Balance::CellOffset offset) const {
    const auto found = unitShapeCells.find({offset.x, offset.y});
    return found == unitShapeCells.end() ? nullptr : found->second.Get();
}

Engine::Vector3 MergeUnitDragController::UnitShapeOffset(const BattleEntity& unit) const {
    const auto* table = balance == nullptr ? nullptr : balance->Get<Balance::BattleEntitiesInfo>();
    const auto* row = table == nullptr ? nullptr : table->TryGetBattleEntityInfo(unit.Type(), unit.Level());
    if (row == nullptr || cells == nullptr) {
        return Engine::Vector3::Zero();
    }
    const Engine::Vector2 cellSize = cells->CellSize();
    // Offsets in the table are in cells, and the y of the cell size runs along world z. With cells
    // of 2 by 2, an offset of 0.5 and 0 gives (1, 0, 0).
    return {cellSize.x * row->ShapeOffsetX(), 0.0f, cellSize.y * row->ShapeOffsetZ()};
}

void MergeUnitDragController::CreateUnitShape() {
    // Clears any earlier outline and offset first, so an early exit below cannot leave the
    // previous unit's values in use.
    DestroyUnitShape();
    draggedUnitOffset = Engine::Vector3::Zero();
    const BattleEntity* unit = draggedUnit.Get();
    if (unit == nullptr) {
        return;
    }
    Engine::GameObject& container = Engine::GameObject::Create(UnitShapeContainerName, &view.OutlineParent());
    unitShape = container;
    const Engine::Vector3 unitOffset = UnitShapeOffset(*unit);
    // Stored before the footprint check, so a unit without a footprint still hangs at its table
    // offset over an empty container.
    draggedUnitOffset = unitOffset;
    const std::optional<Offsets> footprint = HeldUnitFootprint();
    if (!footprint || cells == nullptr) {
        return;
    }
    const Engine::Vector2 cellSize = cells->CellSize();
    for (const Balance::CellOffset& offset : *footprint) {
        Engine::GameObject* copy = Engine::Instantiate(view.OutlineCellTemplate(), &container.transform());
        if (copy == nullptr) {
            continue;
        }
        Engine::Transform& cell = copy->transform();
        // The picture lies on its local x-z plane: one cell along x and z.
        cell.SetLocalScale({cellSize.x, 1.0f, cellSize.y});
        // Subtracting the body offset puts the root cell back under the held position. With cells
        // 2 wide and a body offset of 1, offsets 0 and 1 get local x of -1 and 1; held at x 10,
        // the body hangs at 11 and the cells at 10 and 12.
        cell.SetLocalPosition(cell.localPosition() +
                              Engine::Vector3{cellSize.x * static_cast<float>(offset.x) - unitOffset.x,
                                              -unitOffset.y,
                                              cellSize.y * static_cast<float>(offset.y) - unitOffset.z});
        unitShapeCells[{offset.x, offset.y}] = copy->GetComponentInChildren<Engine::QuadRenderer>(true);
    }
}

void MergeUnitDragController::DestroyUnitShape() {
    if (Engine::GameObject* outline = unitShape.Get()) {
        Engine::Destroy(*outline);
    }
    // Reference and lookup are emptied together, so no lookup returns a cell of a destroyed
    // outline. Calling this with no outline is harmless.
    unitShape.Reset();
    unitShapeCells.clear();
}

void MergeUnitDragController::TryUpdateCellHighlights(Engine::Vector3 hitPoint) {
    MergeHighlightViewController* markers = view.Highlight();
    // Old move marks go before the checks, so leaving the cells clears them even though nothing
    // new is marked.
    view.DisableMoveHighlights();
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
    // One equal unit under any part of the footprint turns all covered outline cells to the merge
    // colour, even above blocked cells.
    const bool canBeMerged = std::any_of(covered.begin(), covered.end(), holdsEqualUnit);
    for (MergeCell* cell : covered) {
        // A merge candidate keeps its mark: marked as blocked it would read as "no drop here", and the
        // next refresh would switch it off for good.
        if (markers != nullptr && !holdsEqualUnit(cell)) {
            markers->TrySetCellHighlight(*cell);
        }
        // Turns the board cell back into its footprint offset: cell (4, 7) with root (3, 7) finds
        // the outline piece stored under (1, 0). Pieces off the board are not visited and keep
        // their colour.
        Engine::QuadRenderer* outline = UnitShapeCell({cell->X() - root->X(), cell->Z() - root->Z()});
        if (outline == nullptr) {
            continue;
        }
        outline->color = canBeMerged ? MergeColor : (cell->IsPlaceable() ? FreeColor : BlockedColor);
    }
}

} // namespace Game::Merge
