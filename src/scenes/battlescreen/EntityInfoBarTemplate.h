#pragma once

#include "engine/core/Template.h"
#include "engine/core/math/Vector3.h"

namespace Game::Scenes {

/// The designer values of the info bar over every battle entity.
struct EntityInfoBarSettings {
    /// Where the bar sits over the entity, in the entity's own space (its picture is 1.2 units tall).
    Engine::Vector3 anchorOffset{0.0f, 2.5f, 0.0f};
    /// The camera distance at which the bar keeps its laid-out size; nearer it grows, farther it shrinks.
    float scaleDistance = 20.0f;
};

/// The template "EntityInfoBar": the level badge, the buff marks, the footprint panel, a unit's health
/// bar and the four floating-number indicators, kept over its entity by a world anchor.
Engine::Template EntityInfoBarTemplate(const EntityInfoBarSettings& settings = {});

} // namespace Game::Scenes
