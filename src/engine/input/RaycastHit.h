#pragma once

#include "engine/core/Ref.h"
#include "engine/core/math/Vector3.h"

namespace Engine {

class BoxCollider;

/// Where a ray met a collider.
struct RaycastHit {
    Ref<BoxCollider> collider;
    Vector3 point;         ///< World point on the collider's surface.
    Vector3 normal;        ///< World normal of the face that was hit.
    float distance = 0.0f; ///< Along the ray from its origin, in world units.
};

} // namespace Engine
