#pragma once

#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"

#include <string>

namespace Game::Location::Waves {

/// The resource fly-out display: shows `amount` of resource `id` flying from a world point (or a screen
/// point) to its counter. A scope without the display registers none and nothing flies.
class IFlyingResources {
public:
    virtual ~IFlyingResources() = default;
    virtual void ShowFlyingResource(const std::string& id, float amount, Engine::Vector3 worldFrom) = 0;
    /// The same from a point of the screen, in pixels (resources paid by a window).
    virtual void ShowFlyingResourceFromScreen(const std::string& id, float amount,
                                              Engine::Vector2 screenFrom) = 0;
};

} // namespace Game::Location::Waves
