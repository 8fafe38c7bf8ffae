#pragma once

#include "engine/input/IRaycaster.h"

namespace Engine {

/// The world behind the interface: a ray from the main camera through the screen point, tested against
/// box colliders up to the camera's far clip plane; the nearest hit wins.
class PhysicsRaycaster final : public IRaycaster {
public:
    std::optional<RaycastResult> Raycast(Vector2 screenPosition) override;
};

} // namespace Engine
