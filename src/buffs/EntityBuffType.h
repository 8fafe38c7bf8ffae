#pragma once

#include "balance/EnumNames.h"

#include <array>

namespace Game::Buffs {

/// The bonus a board cell gives to the unit standing on it; None for a plain cell.
enum class EntityBuffType : int {
    None = 0,
    Attack = 1,
    HitPoints = 2,
    DoubleAttack = 3,
    Vampirism = 4,
    Armor = 5,
    Dodge = 6,
    AttackSpeed = 7,
    CastSpeed = 8,
    Shield = 9,
    RicochetOrSplash = 10,
    Crit = 11,
    Berserk = 12,
    Splash = 13,
    ChainLightning = 14,
    Giant = 15,
};

inline constexpr std::array<Balance::EnumName<EntityBuffType>, 16> EntityBuffTypeNames{{
    {EntityBuffType::None, "None"},
    {EntityBuffType::Attack, "Attack"},
    {EntityBuffType::HitPoints, "HitPoints"},
    {EntityBuffType::DoubleAttack, "DoubleAttack"},
    {EntityBuffType::Vampirism, "Vampirism"},
    {EntityBuffType::Armor, "Armor"},
    {EntityBuffType::Dodge, "Dodge"},
    {EntityBuffType::AttackSpeed, "AttackSpeed"},
    {EntityBuffType::CastSpeed, "CastSpeed"},
    {EntityBuffType::Shield, "Shield"},
    {EntityBuffType::RicochetOrSplash, "RicochetOrSplash"},
    {EntityBuffType::Crit, "Crit"},
    {EntityBuffType::Berserk, "Berserk"},
    {EntityBuffType::Splash, "Splash"},
    {EntityBuffType::ChainLightning, "ChainLightning"},
    {EntityBuffType::Giant, "Giant"},
}};

inline std::string ToString(EntityBuffType type) {
    return Balance::EnumToString<EntityBuffType>(EntityBuffTypeNames, type);
}

/// The standard parse: exact member name or a number (also one that names no member).
inline bool TryParseEntityBuffType(std::string_view text, EntityBuffType& type) {
    return Balance::EnumTryParse<EntityBuffType>(EntityBuffTypeNames, text, type);
}

inline bool IsDefined(EntityBuffType type) {
    return Balance::EnumIsDefined<EntityBuffType>(EntityBuffTypeNames, type);
}

} // namespace Game::Buffs
