#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"

namespace Engine {

/// Which kind of raycaster found a hit.
enum class RaycastSource { None, UserInterface, World };

/// What lies under the pointer: the hit scene object (empty when nothing was hit), the world point, the
/// screen point it was found for and the distance along the ray (0 for interface elements).
struct RaycastResult {
    Ref<GameObject> gameObject;
    Vector3 worldPosition;
    Vector3 worldNormal;
    Vector2 screenPosition;
    float distance = 0.0f;
    RaycastSource source = RaycastSource::None;

    /// A hit whose object still exists.
    bool isValid() const { return static_cast<bool>(gameObject); }
};

} // namespace Engine
