#include "merge/MergeCell.h"

#include "battle/BattleEntity.h"
#include "merge/MergeCellHighlightView.h"
#include "merge/MergeCellView.h"

#include <algorithm>

namespace Game::Merge::ViewController {

MergeCell::MergeCell(int x, int z, Engine::Vector3 cellWorldPosition, View::MergeCellView* cellView,
                     View::MergeCellHighlightView* cellHighlight)
    : x(x), z(z), cellWorldPosition(cellWorldPosition), cellViewObject(cellView),
      cellHighlightObject(cellHighlight) {}

MergeCell::BattleEntity* MergeCell::CellObject() const {
    return cellObject.Get();
}

View::MergeCellView* MergeCell::CellViewObject() const {
    return cellViewObject.Get();
}

View::MergeCellHighlightView* MergeCell::CellHighlightObject() const {
    return cellHighlightObject.Get();
}

bool MergeCell::TryPutObjectIntoCell(BattleEntity* obj, const std::vector<MergeCell*>& entityShapeCells) {
    const bool blocked = std::any_of(entityShapeCells.begin(), entityShapeCells.end(),
                                     [](const MergeCell* cell) { return !cell->IsPlaceable(); });
    if (obj == nullptr || blocked) {
        return false;
    }
    rootCell = this;
    for (MergeCell* cell : entityShapeCells) {
        cell->cellObject = obj;
        cell->rootCell = this;
        if (View::MergeCellView* view = cell->CellViewObject()) {
            view->SetUnitToCell();
        }
        cell->associatedCells.insert(cell->associatedCells.end(), entityShapeCells.begin(),
                                     entityShapeCells.end());
    }
    OnEntityPutToCellEvent.Invoke(obj);
    return true;
}

MergeCell::BattleEntity* MergeCell::TakeObjectFromCell(MergeCell*& root) {
    BattleEntity* unit = CellObject();
    root = rootCell;
    const std::vector<MergeCell*> others = associatedCells;
    for (MergeCell* cell : others) {
        if (cell != this) {
            cell->Free();
        }
    }
    Free();
    OnEntityTakenFromCellEvent.Invoke(unit);
    return unit;
}

void MergeCell::Free() {
    cellObject.Reset();
    if (View::MergeCellView* view = CellViewObject()) {
        view->RemoveUnitFromCell();
    }
    rootCell = nullptr;
    associatedCells.clear();
}

MergeCell& MergeCell::UnlockCell() {
    isUnlocked = true;
    if (View::MergeCellView* view = CellViewObject()) {
        view->Unlock();
    }
    return *this;
}

MergeCell& MergeCell::SetCellShopState() {
    isShop = true;
    return *this;
}

MergeCell& MergeCell::SetBuff(Buffs::Data::EntityBuffType buff) {
    buffType = buff;
    if (View::MergeCellView* view = CellViewObject()) {
        view->SetBuffMark(buff);
    }
    return *this;
}

} // namespace Game::Merge::ViewController
