/*
 * Tracks which unit covers a cell and keeps the cell's floor view in step with it. Putting a unit
 * writes the same unit, root and footprint list into each covered cell, so taking it from any one
 * of them can find and free the others. The views are held through Refs and may be absent; the
 * cell's state changes all the same.
 */
#include "merge/MergeCell.h"

#include "battle/BattleEntity.h"
#include "merge/MergeCellHighlightView.h"
#include "merge/MergeCellView.h"

#include <algorithm>

namespace Game::Merge {

Merge::MergeCell::MergeCell(int x, int z, Engine::Vector3 cellWorldPosition, Merge::MergeCellView* cellView,
                            Merge::MergeCellHighlightView* cellHighlight)
    : x(x), z(z), cellWorldPosition(cellWorldPosition), cellViewObject(cellView),
      cellHighlightObject(cellHighlight) {}

Merge::MergeCell::BattleEntity* Merge::MergeCell::CellObject() const {
    return cellObject.Get();
}

Merge::MergeCellView* Merge::MergeCell::CellViewObject() const {
    return cellViewObject.Get();
}

Merge::MergeCellHighlightView* Merge::MergeCell::CellHighlightObject() const {
    return cellHighlightObject.Get();
}

bool Merge::MergeCell::TryPutObjectIntoCell(BattleEntity* obj,
                                            const std::vector<MergeCell*>& entityShapeCells) {
    // The whole footprint is checked before anything is written, so a refusal leaves no cell half
    // filled. The list must not contain null pointers.
    const bool blocked = std::any_of(entityShapeCells.begin(), entityShapeCells.end(),
                                     [](const MergeCell* cell) { return !cell->IsPlaceable(); });
    if (obj == nullptr || blocked) {
        return false;
    }
    rootCell = this;
    for (MergeCell* cell : entityShapeCells) {
        cell->cellObject = obj;
        cell->rootCell = this;
        if (Merge::MergeCellView* view = cell->CellViewObject()) {
            view->SetUnitToCell();
        }
        cell->associatedCells.insert(cell->associatedCells.end(), entityShapeCells.begin(),
                                     entityShapeCells.end());
    }
    // Raised after the loop, so listeners find the whole footprint already occupied.
    OnEntityPutToCellEvent.Invoke(obj);
    return true;
}

Merge::MergeCell::BattleEntity* Merge::MergeCell::TakeObjectFromCell(MergeCell*& root) {
    BattleEntity* unit = CellObject();
    // The root and the footprint are read before Free, which clears both.
    root = rootCell;
    const std::vector<MergeCell*> others = associatedCells;
    for (MergeCell* cell : others) {
        if (cell != this) {
            cell->Free();
        }
    }
    Free();
    // Listeners run once the cells are free again, so a handler may already put another unit
    // there.
    OnEntityTakenFromCellEvent.Invoke(unit);
    return unit;
}

void Merge::MergeCell::Free() {
    cellObject.Reset();
    if (Merge::MergeCellView* view = CellViewObject()) {
        view->RemoveUnitFromCell();
    }
    rootCell = nullptr;
    // TryPutObjectIntoCell appends to this list, so it has to be emptied here or the next unit
    // would inherit the old footprint.
    associatedCells.clear();
}

MergeCell& Merge::MergeCell::UnlockCell() {
    isUnlocked = true;
    if (Merge::MergeCellView* view = CellViewObject()) {
        view->Unlock();
    }
    return *this;
}

MergeCell& Merge::MergeCell::SetCellShopState() {
    isShop = true;
    return *this;
}

MergeCell& Merge::MergeCell::SetBuff(Buffs::EntityBuffType buff) {
    buffType = buff;
    if (Merge::MergeCellView* view = CellViewObject()) {
        view->SetBuffMark(buff);
    }
    return *this;
}

} // namespace Game::Merge
