#pragma once

#include "balance/KeyValueItem.h"

#include <vector>

namespace Game::Economy {

/// One global upgrade of the menu track: bought with stars, adds percentages to a stat of every unit.
struct UpgradeInfo {
    int Id = 0;
    std::vector<Balance::KeyValueItem> Price; ///< only the first item's value is used, as stars
    int RequiredPlayerLevel = 1;
    float Health = 0;
    float AttackRate = 0;
    float Attack = 0;
    float Armor = 0;
    float AbilityCooldown = 0;
};

} // namespace Game::Economy
