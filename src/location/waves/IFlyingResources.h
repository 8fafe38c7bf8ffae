#pragma once

#include "engine/core/math/Vector3.h"

#include <string>

namespace Game::Location::Waves {

/// The resource fly-out display: shows `amount` of resource `id` flying from a world point to its
/// counter. A scope without the display registers none and nothing flies.
class IFlyingResources {
public:
    virtual ~IFlyingResources() = default;
    virtual void ShowFlyingResource(const std::string& id, float amount, Engine::Vector3 worldFrom) = 0;
};

} // namespace Game::Location::Waves
