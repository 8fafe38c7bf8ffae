#pragma once

namespace Game::Balance {
class BattleEntitiesInfo;
}

namespace Game::Merge {

class MergeSlot;

/// The after-load check of the board record: every unit is of a unit kind at a level the entity table has
/// for it (the nearest level when not), no two units stand on the same cell, and every unlocked cell is
/// listed once with a known buff. Returns how many values were mended (each with a warning naming the
/// member). Without an entity table the levels are not checked.
class MergeSlotCheck {
public:
    static int Run(MergeSlot& board, const Balance::BattleEntitiesInfo* entities);
};

} // namespace Game::Merge
