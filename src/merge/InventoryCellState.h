#pragma once

#include "buffs/EntityBuffType.h"
#include "reactive/ReactiveBase.h"
#include "reactive/ReactiveValue.h"

namespace Game::Merge {

/// A board cell the player unlocked with a tile, with the buff it gives.
class InventoryCellState : public Reactive::ReactiveBase<InventoryCellState> {
public:
    InventoryCellState() { WrapReactiveMembers(); }
    InventoryCellState(int x, int y, Buffs::EntityBuffType buffType, bool isEnable)
        : X(x), Y(y), BuffType(buffType) {
        IsEnable.SetValue(isEnable);
        WrapReactiveMembers();
    }

    int X = 0;
    int Y = 0; ///< the cell's z
    Buffs::EntityBuffType BuffType = Buffs::EntityBuffType::None;
    Reactive::ReactiveValue<bool> IsEnable;

    void SetEnable() { IsEnable.SetValue(true); }
    void SetBuff(Buffs::EntityBuffType buffType) { BuffType = buffType; }

    template <class Visitor>
    void VisitMembers(Visitor&& visit) {
        visit("X", X);
        visit("Y", Y);
        visit("BuffType", BuffType);
        visit("IsEnable", IsEnable);
    }
};

} // namespace Game::Merge
