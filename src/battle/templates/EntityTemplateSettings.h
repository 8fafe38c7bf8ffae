#pragma once

#include "balance/EntityType.h"
#include "services/audio/GameSounds.h"

#include <array>
#include <string_view>

namespace Game::Battle {

/// The designer values of one entity kind's template: picture, body size, attack clip, agent and the sound
/// of its blow.
struct EntityTemplateSettings {
    Balance::EntityType type = Balance::EntityType::Unknown;
    std::string_view art; ///< Picture base name; the level is appended ("units/spider" → "units/spider_2").
    float bodyHeight = 1.2f; ///< Height of the picture in world units.
    float attackClipLength = 0.6f;
    float hitFrameTime = 0.35f; ///< Seconds into the attack clip at which the blow lands.
    float agentRadius = 0.4f;
    float angularSpeed = 540.0f; ///< Degrees per second.
    float acceleration = 14.0f;
    int maxLevel = 5;
    std::string_view projectile;  ///< Projectile template of ranged kinds; empty for melee ones.
    std::string_view attackSound; ///< Sound name of a landing blow (of a ranged kind: of loosing the shot).
};

inline constexpr std::string_view ArrowProjectileTemplate = "ArrowProjectile";
inline constexpr std::string_view MagicProjectileTemplate = "MagicProjectile";

inline constexpr std::array<EntityTemplateSettings, 11> EntityTemplates{{
    {Balance::EntityType::SkeletonArcher, "units/skeletonarcher", 1.2f, 0.6f, 0.4f, 0.4f, 540.0f, 14.0f, 6,
     ArrowProjectileTemplate, Services::GameSounds::AttackBow},
    {Balance::EntityType::Spider,
     "units/spider",
     0.9f,
     0.5f,
     0.3f,
     0.5f,
     720.0f,
     18.0f,
     6,
     {},
     Services::GameSounds::AttackBite},
    {Balance::EntityType::Wizard, "units/wizard", 1.3f, 0.7f, 0.45f, 0.4f, 540.0f, 12.0f, 6,
     MagicProjectileTemplate, Services::GameSounds::AttackCast},
    {Balance::EntityType::Druid, "units/druid", 1.3f, 0.7f, 0.45f, 0.4f, 540.0f, 12.0f, 6,
     MagicProjectileTemplate, Services::GameSounds::AttackCast},
    {Balance::EntityType::Assassin,
     "units/assassin",
     1.2f,
     0.45f,
     0.25f,
     0.4f,
     900.0f,
     20.0f,
     6,
     {},
     Services::GameSounds::AttackSlash},
    {Balance::EntityType::Skeleton,
     "enemies/skeleton",
     1.2f,
     0.6f,
     0.35f,
     0.4f,
     540.0f,
     12.0f,
     5,
     {},
     Services::GameSounds::AttackSlash},
    {Balance::EntityType::Gargoyle,
     "enemies/gargoyle",
     1.3f,
     0.6f,
     0.35f,
     0.5f,
     540.0f,
     14.0f,
     5,
     {},
     Services::GameSounds::AttackHeavy},
    {Balance::EntityType::Golem,
     "enemies/golem",
     1.7f,
     0.9f,
     0.55f,
     0.7f,
     360.0f,
     8.0f,
     5,
     {},
     Services::GameSounds::AttackHeavy},
    {Balance::EntityType::Zerg,
     "enemies/zerg",
     0.8f,
     0.4f,
     0.2f,
     0.35f,
     900.0f,
     20.0f,
     5,
     {},
     Services::GameSounds::AttackBite},
    {Balance::EntityType::Healer, "enemies/healer", 1.3f, 0.7f, 0.45f, 0.4f, 540.0f, 12.0f, 5,
     MagicProjectileTemplate, Services::GameSounds::AttackCast},
    {Balance::EntityType::Ninja,
     "enemies/ninja",
     1.2f,
     0.45f,
     0.25f,
     0.4f,
     900.0f,
     20.0f,
     5,
     {},
     Services::GameSounds::AttackSlash},
}};

} // namespace Game::Battle
