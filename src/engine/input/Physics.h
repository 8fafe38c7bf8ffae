#pragma once

#include "engine/core/Camera.h"
#include "engine/input/RaycastHit.h"

#include <limits>
#include <optional>

namespace Engine {

/// Queries against the colliders of the loaded scenes (the active one and the one that survives loads).
class Physics {
public:
    /// The nearest hit of `ray` within `maxDistance` on an enabled box collider of an active object;
    /// nullopt when nothing is hit or no runtime exists.
    static std::optional<RaycastHit> Raycast(const Ray& ray,
                                             float maxDistance = std::numeric_limits<float>::infinity());
};

} // namespace Engine
