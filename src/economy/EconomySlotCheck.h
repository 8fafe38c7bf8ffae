#pragma once

namespace Game::Economy {

class EconomySlot;
class GlobalUpgradesSlot;
class Upgrades;

/// The after-load checks of the economy's records. Each returns how many values were mended (each with a
/// warning naming the member).
class EconomySlotCheck {
public:
    /// Every amount is a number of at least 0 (a missing one counts as 0).
    static int Run(EconomySlot& economy);
    /// Every bought upgrade is one of the upgrade table, bought once. Without a table nothing is checked.
    static int Run(GlobalUpgradesSlot& upgrades, const Upgrades* table);
};

} // namespace Game::Economy
