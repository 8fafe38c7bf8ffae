#pragma once

#include "buffs/EntityBuffType.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector3.h"

#include <vector>

namespace Game::Battle {
class BattleEntity;
}

namespace Game::Merge {
class MergeCellView;
class MergeCellHighlightView;

/// One board cell or shop place: who covers it, whether it is open, which buff it gives. A unit covering
/// several cells is held by every one of them; its root cell raises the put event, the cell it was taken
/// from raises the taken event.
class MergeCell {
public:
    using BattleEntity = Battle::BattleEntity;

    MergeCell(int x, int z, Engine::Vector3 cellWorldPosition, Merge::MergeCellView* cellView,
              Merge::MergeCellHighlightView* cellHighlight);
    MergeCell(const MergeCell&) = delete;
    MergeCell& operator=(const MergeCell&) = delete;

    int X() const { return x; }
    int Z() const { return z; }
    Engine::Vector3 CellWorldPosition() const { return cellWorldPosition; }
    BattleEntity* CellObject() const;
    Merge::MergeCellView* CellViewObject() const;
    Merge::MergeCellHighlightView* CellHighlightObject() const;
    Buffs::EntityBuffType BuffType() const { return buffType; }
    bool IsUnlocked() const { return isUnlocked; }
    bool IsShop() const { return isShop; }

    bool IsFree() const { return CellObject() == nullptr; }
    bool IsOccupied() const { return !IsFree() && isUnlocked; }
    bool IsPlaceable() const { return IsFree() && isUnlocked; }

    Engine::Event<BattleEntity*> OnEntityPutToCellEvent;
    Engine::Event<BattleEntity*> OnEntityTakenFromCellEvent;

    /// Called on the root cell with the footprint cells; refused (nothing changes) when any of them is
    /// taken or locked.
    bool TryPutObjectIntoCell(BattleEntity* obj, const std::vector<MergeCell*>& entityShapeCells);
    /// Frees every cell of the unit covering this cell; `rootCell` receives its root (nullptr when free).
    BattleEntity* TakeObjectFromCell(MergeCell*& rootCell);

    MergeCell& UnlockCell();
    MergeCell& SetCellShopState();
    MergeCell& SetBuff(Buffs::EntityBuffType buff);

private:
    void Free();

    int x;
    int z;
    Engine::Vector3 cellWorldPosition;
    Engine::Ref<BattleEntity> cellObject;
    Engine::Ref<Merge::MergeCellView> cellViewObject;
    Engine::Ref<Merge::MergeCellHighlightView> cellHighlightObject;
    Buffs::EntityBuffType buffType = Buffs::EntityBuffType::None;
    bool isUnlocked = false;
    bool isShop = false;
    std::vector<MergeCell*> associatedCells;
    MergeCell* rootCell = nullptr;
};

} // namespace Game::Merge
