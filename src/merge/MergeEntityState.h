#pragma once

#include "reactive/ReactiveBase.h"
#include "reactive/ReactiveValue.h"

#include <string>

namespace Game::Merge {

/// A unit standing on the board or in the shop, keyed by its root cell (x = −1 for a shop place).
class MergeEntityState : public Reactive::ReactiveBase<MergeEntityState> {
public:
    MergeEntityState() { WrapReactiveMembers(); }
    MergeEntityState(std::string id, int level, int x, int y) : X(x), Y(y), id(std::move(id)) {
        Level.SetValue(level);
        WrapReactiveMembers();
    }

    /// The unit kind's name ("Spider").
    const std::string& Id() const { return id; }

    Reactive::ReactiveValue<int> Level;
    int X = 0;
    int Y = 0;        ///< the cell's z
    int Rotation = 0; ///< written as 0, not used when units are rebuilt

    void SetPosition(int x, int y) {
        X = x;
        Y = y;
    }
    void SetRotation(int angle) { Rotation = angle; }

    template <class Visitor>
    void VisitMembers(Visitor&& visit) {
        visit("Id", id);
        visit("Level", Level);
        visit("X", X);
        visit("Y", Y);
        visit("Rotation", Rotation);
    }

private:
    std::string id;
};

} // namespace Game::Merge
