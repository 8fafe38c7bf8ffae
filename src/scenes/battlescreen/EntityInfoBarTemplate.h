#pragma once

#include "engine/core/Template.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector2.h"

#include <vector>

namespace Game::Scenes {

/// The designer values of the info bar over every battle entity (positions in the bar's units, from the
/// entity's feet).
struct EntityInfoBarSettings {
    /// The camera distance at which the bar keeps its laid-out size; nearer it grows, farther it shrinks,
    /// but never below `minScale`, so numbers stay readable over a wide battle.
    float scaleDistance = 20.0f;
    float minScale = 0.65f;
    /// World units between the top of the entity's picture and its health bar.
    float headClearance = 0.12f;
    /// The level badge at the front-left of the feet, the buff marks (or a shop unit's footprint) at the
    /// front-right.
    Engine::Vector2 levelBadgePosition{-70.0f, 26.0f};
    Engine::Vector2 sideMarksPosition{40.0f, 26.0f};
    /// The badge's tint by level: a merged unit reads as stronger at a glance.
    std::vector<Engine::Color> levelColors{
        Engine::Color::FromRgb(0xE9D8A6), Engine::Color::FromRgb(0x8FE388), Engine::Color::FromRgb(0x7CC6FE),
        Engine::Color::FromRgb(0xC89BFF), Engine::Color::FromRgb(0xFFB347), Engine::Color::FromRgb(0xFF6B6B)};
};

/// The template "EntityInfoBar": the level badge, the buff marks, the footprint panel, a unit's health
/// bar and the four floating-number indicators; the bar follows its entity's feet by a world anchor,
/// its head panel the top of the entity's picture.
Engine::Template EntityInfoBarTemplate(const EntityInfoBarSettings& settings = {});

} // namespace Game::Scenes
