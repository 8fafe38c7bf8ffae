/*
 * Names the unit upgrade lines and turns a value into its text through a lookup table.
 */
#pragma once

#include "balance/EnumNames.h"

#include <array>

namespace Game::Economy {

/// A line of unit upgrades; the values also key the saved upgrade levels.
enum class UpgradeType : int {
    // The numbers are written out because saved levels depend on them; renumbering would attach a
    // saved level to another line.
    None = 0,
    Attack = 1,
    AttackRate = 2,
    HitPoints = 3,
    MergeLimit = 4,
    Armor = 5,
    AbilityCooldown = 6,
};

// A new enumerator needs its own entry and a larger array size.
inline constexpr std::array<Balance::EnumName<UpgradeType>, 7> UpgradeTypeNames{{
    {UpgradeType::None, "None"},
    {UpgradeType::Attack, "Attack"},
    {UpgradeType::AttackRate, "AttackRate"},
    {UpgradeType::HitPoints, "HitPoints"},
    {UpgradeType::MergeLimit, "MergeLimit"},
    {UpgradeType::Armor, "Armor"},
    {UpgradeType::AbilityCooldown, "AbilityCooldown"},
}};

inline std::string ToString(UpgradeType type) {
    return Balance::EnumToString<UpgradeType>(UpgradeTypeNames, type);
}

} // namespace Game::Economy
