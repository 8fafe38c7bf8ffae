#pragma once

namespace Game::Balance {
class BattleUnitsSpawnCountInfo;
}
namespace Game::Economy {
class UnitStatUpgradesInfo;
}

namespace Game::Battle {

class BattleSlot;

/// The after-load check of the battle record: every upgrade level is a level of its line in the unit
/// upgrade table (the party limit reads the merge-limit line by it), every collection entry names a unit
/// kind once, at a unit-limit level the spawn-count table has for it at `location`. Returns how many values
/// were mended (each with a warning naming the member). A table that is missing checks nothing of its part.
class BattleSlotCheck {
public:
    static int Run(BattleSlot& battle, int location, const Economy::UnitStatUpgradesInfo* upgrades,
                   const Balance::BattleUnitsSpawnCountInfo* spawnCounts);
};

} // namespace Game::Battle
