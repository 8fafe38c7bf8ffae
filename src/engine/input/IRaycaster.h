#pragma once

#include "engine/core/math/Vector2.h"
#include "engine/input/RaycastResult.h"

#include <optional>

namespace Engine {

/// Finds the topmost object under a screen point for the event system. The interface toolkit adds one
/// for its canvases; the world raycaster behind it tests colliders.
class IRaycaster {
public:
    virtual ~IRaycaster() = default;
    virtual std::optional<RaycastResult> Raycast(Vector2 screenPosition) = 0;
};

} // namespace Engine
