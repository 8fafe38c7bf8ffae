/*
 * Scans the box colliders one by one, so the cost of a ray grows with their number.
 */
#include "engine/input/Physics.h"

#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/input/BoxCollider.h"

namespace Engine {

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance) {
    Runtime* runtime = Runtime::Current();
    if (runtime == nullptr) {
        return std::nullopt;
    }
    std::optional<RaycastHit> nearest;
    for (const BoxCollider* collider : runtime->sceneManager().FindObjectsOfType<BoxCollider>()) {
        if (!collider->isActiveAndEnabled() || collider->IsMarkedForDestroy()) {
            continue;
        }
        // A hit at 5 shortens the search for later colliders to 5; the strict comparison below
        // keeps the earlier of two hits at equal distance.
        const float limit = nearest ? nearest->distance : maxDistance;
        if (auto hit = collider->Raycast(ray, limit);
            hit && (!nearest || hit->distance < nearest->distance)) {
            nearest = std::move(hit);
        }
    }
    return nearest;
}

} // namespace Engine
