/*
 * Tests a world-space ray against the oriented box by moving the ray into local space and clipping
 * it against the pairs of parallel faces, one axis at a time. The latest entry and the earliest
 * exit over the axes are kept, and the ray misses as soon as the entry lies beyond the exit. The
 * axis and side of the last entry give the normal, while the hit point comes from the world ray.
 */
#include "engine/input/BoxCollider.h"

#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace Engine {

namespace {

constexpr float DegenerateScale = 1e-8f;

float Axis(const Vector3& v, int axis) {
    return axis == 0 ? v.x : (axis == 1 ? v.y : v.z);
}

Vector3 AxisVector(int axis, float sign) {
    Vector3 v;
    (axis == 0 ? v.x : (axis == 1 ? v.y : v.z)) = sign;
    return v;
}

} // namespace

std::optional<RaycastHit> BoxCollider::Raycast(const Ray& ray, float maxDistance) const {
    const Transform& own = transform();
    const Vector3 scale = own.lossyScale();
    // A flattened axis leaves the mapping to local space without a usable inverse, so this must
    // come before the ray is transformed.
    if (std::fabs(scale.x) < DegenerateScale || std::fabs(scale.y) < DegenerateScale ||
        std::fabs(scale.z) < DegenerateScale) {
        return std::nullopt;
    }
    // The mapping to local space is affine, so the ray parameter is the same in both spaces.
    const Vector3 localOrigin = own.InverseTransformPoint(ray.origin);
    const Vector3 localDirection = own.InverseTransformPoint(ray.origin + ray.direction) - localOrigin;
    const Vector3 half{std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f, std::fabs(size.z) * 0.5f};

    float enter = -std::numeric_limits<float>::infinity();
    float exit = std::numeric_limits<float>::infinity();
    int enterAxis = -1;
    float enterSign = 0.0f;
    // For half extents of 0.5, a local origin of (0, 0, -5) and direction (0, 0, 1), x and y are
    // parallel and inside, and z gives t0 = 4.5 and t1 = 5.5. The hit is at 4.5 with a local
    // normal of -z.
    for (int axis = 0; axis < 3; ++axis) {
        const float origin = Axis(localOrigin, axis) - Axis(center, axis);
        const float direction = Axis(localDirection, axis);
        const float extent = Axis(half, axis);
        if (std::fabs(direction) < 1e-12f) {
            if (origin < -extent || origin > extent) {
                return std::nullopt; // parallel to this slab and outside it
            }
            continue;
        }
        float t0 = (-extent - origin) / direction;
        float t1 = (extent - origin) / direction;
        float sign = -1.0f; // entering through the minimum face
        if (t0 > t1) {
            std::swap(t0, t1);
            sign = 1.0f;
        }
        // Strictly greater, so a ray that meets an edge exactly keeps the normal of the lower
        // axis.
        if (t0 > enter) {
            enter = t0;
            enterAxis = axis;
            enterSign = sign;
        }
        exit = std::min(exit, t1);
        if (enter > exit) {
            return std::nullopt;
        }
    }
    // The axis stays -1 when the ray has no direction at all; a negative entry means that the
    // origin is inside the box or the box lies behind it.
    if (enterAxis < 0 || enter < 0.0f || enter > maxDistance) {
        return std::nullopt;
    }
    RaycastHit hit;
    hit.collider = Ref<BoxCollider>(const_cast<BoxCollider*>(this));
    hit.distance = enter;
    hit.point = ray.GetPoint(enter);
    // A negative scale puts the local minimum face on the opposite side in the world, so the sign
    // is flipped: -1 with a scale of -2 becomes +1.
    hit.normal =
        own.TransformDirection(AxisVector(enterAxis, enterSign * (Axis(scale, enterAxis) < 0 ? -1.0f : 1.0f)))
            .Normalized();
    return hit;
}

} // namespace Engine
