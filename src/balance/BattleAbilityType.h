/*
 * Ties each ability value to a text name, so table cells can be read by name and values turned
 * back into text.
 */
#pragma once

#include "balance/EnumNames.h"

#include <array>

namespace Game::Balance {

/// The ability of an entity kind.
enum class BattleAbilityType : int { None = 0, Explode = 1, Heal = 2, Backstab = 3 };

// The size is spelled out, so a new enumerator needs an entry here and a larger count.
inline constexpr std::array<EnumName<BattleAbilityType>, 4> BattleAbilityTypeNames{{
    {BattleAbilityType::None, "None"},
    {BattleAbilityType::Explode, "Explode"},
    {BattleAbilityType::Heal, "Heal"},
    {BattleAbilityType::Backstab, "Backstab"},
}};

inline std::string ToString(BattleAbilityType type) {
    return EnumToString<BattleAbilityType>(BattleAbilityTypeNames, type);
}

} // namespace Game::Balance
