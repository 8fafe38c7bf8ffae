/*
 * Ties each damage type to the name used for its text form.
 */
#pragma once

#include "balance/EnumNames.h"

#include <array>

namespace Game::Balance {

/// The kind of damage an entity deals; decides which resistance reduces it.
enum class DamageType : int {
    Unknown = 0,
    PhysicalNormal = 1,
    PhysicalLethal = 2,
    PhysicalPiercing = 3,
    MagicNormal = 4,
};

// The count is written out, so a new member needs a row here and a larger number; a value without
// a row prints as its number.
inline constexpr std::array<EnumName<DamageType>, 5> DamageTypeNames{{
    {Balance::DamageType::Unknown, "Unknown"},
    {Balance::DamageType::PhysicalNormal, "PhysicalNormal"},
    {Balance::DamageType::PhysicalLethal, "PhysicalLethal"},
    {Balance::DamageType::PhysicalPiercing, "PhysicalPiercing"},
    {Balance::DamageType::MagicNormal, "MagicNormal"},
}};

inline std::string ToString(DamageType type) {
    return EnumToString<DamageType>(DamageTypeNames, type);
}

} // namespace Game::Balance
