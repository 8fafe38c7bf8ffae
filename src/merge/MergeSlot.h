#pragma once

#include "merge/InventoryCellState.h"
#include "merge/MergeEntityState.h"
#include "persistence/Slot.h"
#include "reactive/ReactiveList.h"

#include <memory>
#include <string_view>

namespace Game::Merge {

/// The saved board: the units on the board and in the shop, and the cells unlocked with tiles (cells of
/// the start layout are not recorded).
class MergeSlot final : public Persistence::SlotBase<MergeSlot> {
public:
    static constexpr std::string_view TypeName = "MergeSlot";

    using EntityList = Reactive::ReactiveList<std::shared_ptr<MergeEntityState>>;
    using CellList = Reactive::ReactiveList<std::shared_ptr<InventoryCellState>>;

    EntityList Entities;
    CellList CellStates;

    /// Empties both lists (whatever the flag) and marks the record dirty.
    void ResetData(bool isFullReset);
    /// Opens the cell's record with that buff, or adds one.
    void UnlockCell(int x, int z, Buffs::EntityBuffType buffType);
    /// Removes the unit record at (x, z); nothing when there is none.
    void RemoveCell(int x, int z);
    /// Moves the unit record at (x, z); nothing when there is none.
    void MoveCell(int x, int z, int newX, int newZ);

    template <class Visitor>
    void VisitMembers(Visitor&& visit) {
        visit("Entities", Entities);
        visit("CellStates", CellStates);
    }

private:
    std::shared_ptr<MergeEntityState> FindEntity(int x, int z) const;
};

} // namespace Game::Merge
