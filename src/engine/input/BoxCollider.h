#pragma once

#include "engine/core/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/math/Vector3.h"
#include "engine/input/RaycastHit.h"

#include <optional>

namespace Engine {

/// A box that rays and pointer events can hit: `center` and `size` in the object's own space, so the
/// box turns and scales with the transform (an oriented box in the world). Switched off with the
/// component's enabled flag.
class BoxCollider final : public Component {
public:
    Vector3 center = Vector3::Zero();
    Vector3 size = Vector3::One();

    /// The first point where `ray` enters the box within `maxDistance`, whether or not the collider is
    /// enabled. A ray that starts inside the box does not hit it; a box with a zero scale axis cannot
    /// be hit.
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) const;
};

} // namespace Engine
