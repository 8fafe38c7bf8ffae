#pragma once

#include "balance/EnumNames.h"

#include <array>

namespace Game::Balance {

/// The kind of a unit (positive) or an enemy (negative); 0 is no kind. The name of a value is its text
/// form in every table and save.
enum class EntityType : int {
    Unknown = 0,
    SkeletonArcher = 1,
    Spider = 2,
    Wizard = 3,
    Druid = 4,
    Assassin = 5,
    Skeleton = -1,
    Gargoyle = -2,
    Golem = -3,
    Zerg = -4,
    Healer = -5,
    Ninja = -6,
};

inline constexpr std::array<EnumName<EntityType>, 12> EntityTypeNames{{
    {EntityType::Unknown, "Unknown"},
    {EntityType::SkeletonArcher, "SkeletonArcher"},
    {EntityType::Spider, "Spider"},
    {EntityType::Wizard, "Wizard"},
    {EntityType::Druid, "Druid"},
    {EntityType::Assassin, "Assassin"},
    {EntityType::Skeleton, "Skeleton"},
    {EntityType::Gargoyle, "Gargoyle"},
    {EntityType::Golem, "Golem"},
    {EntityType::Zerg, "Zerg"},
    {EntityType::Healer, "Healer"},
    {EntityType::Ninja, "Ninja"},
}};

inline std::string ToString(EntityType type) {
    return EnumToString<EntityType>(EntityTypeNames, type);
}
/// The standard parse of a kind name (exact letter case; a number is accepted too).
inline bool TryParseEntityType(std::string_view text, EntityType& type) {
    return EnumTryParse<EntityType>(EntityTypeNames, text, type);
}
inline bool IsUnitType(EntityType type) {
    return static_cast<int>(type) > 0;
}
inline bool IsEnemyType(EntityType type) {
    return static_cast<int>(type) < 0;
}

} // namespace Game::Balance
