/*
 * Turns a screen point into a world ray, asks Physics for the nearest hit and repackages it as a
 * RaycastResult marked as World.
 */
#include "engine/input/PhysicsRaycaster.h"

#include "engine/core/Camera.h"
#include "engine/input/BoxCollider.h"
#include "engine/input/Physics.h"

#include <algorithm>

namespace Engine {

std::optional<RaycastResult> PhysicsRaycaster::Raycast(Vector2 screenPosition) {
    const Camera* camera = Camera::main();
    if (camera == nullptr) {
        return std::nullopt;
    }
    const Ray ray = camera->ScreenPointToRay(screenPosition);
    // The depth between the clip planes: near 0.5 and far 100 give 99.5, and swapped planes give 0
    // instead of a negative range.
    const float maxDistance = std::max(0.0f, camera->farClipPlane - camera->nearClipPlane);
    const std::optional<RaycastHit> hit = Physics::Raycast(ray, maxDistance);
    // The collider reference must be non-empty, as its object is read through it below.
    if (!hit || !hit->collider) {
        return std::nullopt;
    }
    RaycastResult result;
    result.gameObject = Ref<GameObject>(hit->collider->gameObject());
    result.worldPosition = hit->point;
    result.worldNormal = hit->normal;
    result.screenPosition = screenPosition;
    result.distance = hit->distance;
    result.source = RaycastSource::World;
    return result;
}

} // namespace Engine
