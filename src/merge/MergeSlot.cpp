/*
 * Edits the saved board in place, finding records by their x and z with a linear search that skips
 * null entries. Each change is followed by SetDirty, while a remove or move that finds no unit
 * leaves the record untouched.
 */
#include "merge/MergeSlot.h"

namespace Game::Merge {

void MergeSlot::ResetData(bool) {
    Entities.Clear();
    CellStates.Clear();
    SetDirty();
}

void MergeSlot::UnlockCell(int x, int z, Buffs::EntityBuffType buffType) {
    for (const auto& cell : CellStates.Value()) {
        if (cell && cell->X == x && cell->Y == z) {
            cell->SetBuff(buffType);
            cell->SetEnable();
            SetDirty();
            return;
        }
    }
    // Reached only when no record has this position, so repeated unlocking updates one record
    // instead of adding duplicates.
    CellStates.Add(std::make_shared<InventoryCellState>(x, z, buffType, true));
    SetDirty();
}

std::shared_ptr<MergeEntityState> MergeSlot::FindEntity(int x, int z) const {
    for (const auto& entity : Entities.Value()) {
        if (entity && entity->X == x && entity->Y == z) {
            return entity;
        }
    }
    return nullptr;
}

void MergeSlot::RemoveCell(int x, int z) {
    const std::shared_ptr<MergeEntityState> entity = FindEntity(x, z);
    if (!entity) {
        return;
    }
    Entities.Remove(entity);
    SetDirty();
}

void MergeSlot::MoveCell(int x, int z, int newX, int newZ) {
    const std::shared_ptr<MergeEntityState> entity = FindEntity(x, z);
    if (!entity) {
        return;
    }
    // The destination is not checked here, so the caller must know it is free.
    entity->SetPosition(newX, newZ);
    SetDirty();
}

} // namespace Game::Merge
