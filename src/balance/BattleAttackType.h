/*
 * Defines how entities attack and the name table that converts the values to and from text.
 */
#pragma once

#include "balance/EnumNames.h"

#include <array>

namespace Game::Balance {

/// How an entity attacks.
enum class BattleAttackType : int { Melee = 0, Range = 1 };

// An unreadable cell falls back to value 0, Melee.
inline constexpr std::array<EnumName<BattleAttackType>, 2> BattleAttackTypeNames{{
    {BattleAttackType::Melee, "Melee"},
    {BattleAttackType::Range, "Range"},
}};

inline std::string ToString(BattleAttackType type) {
    return EnumToString<BattleAttackType>(BattleAttackTypeNames, type);
}

} // namespace Game::Balance
