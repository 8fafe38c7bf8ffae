/*
 * Lays out a fixed polyline of offsets in the constructor and then only interpolates along it, so
 * the same t gives the same offset on every call.
 */
#include "engine/tween/ShakePath.h"

#include "engine/core/math/Mathf.h"

#include <algorithm>

namespace Engine {

ShakePath::ShakePath(Vector3 strength, int points, float randomness, bool fadeOut,
                     const RandomRange& random) {
    const int count = std::max(2, points);
    const float spread = Mathf::Clamp(randomness, 0.0f, 180.0f) / 180.0f;
    auto component = [&](float side) {
        const float drawn = spread > 0.0f && random ? random(-1.0f, 1.0f) : side;
        // At randomness 90 spread is 0.5, so a drawn -0.4 on the +1 side becomes 1 + (-1.4) * 0.5
        // = 0.3.
        return side + (drawn - side) * spread;
    };
    points_.reserve(static_cast<std::size_t>(count) + 2);
    points_.push_back(Vector3::Zero());
    for (int i = 0; i < count; ++i) {
        const float side = i % 2 == 0 ? 1.0f : -1.0f;
        const float amplitude = fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(count) : 1.0f;
        const Vector3 direction{component(side), component(side), component(side)};
        points_.push_back(Vector3::Scale(strength, direction) * amplitude);
    }
    points_.push_back(Vector3::Zero());
}

Vector3 ShakePath::OffsetAt(float t) const {
    // Written as a negation so that NaN gives zero too.
    if (!(t > 0.0f) || t >= 1.0f) {
        return Vector3::Zero();
    }
    const int segments = static_cast<int>(points_.size()) - 1;
    const float u = t * static_cast<float>(segments);
    // For t just under 1 the product may round up to segments; the cap keeps index + 1 inside
    // points_.
    const int segment = std::min(static_cast<int>(u), segments - 1);
    const auto index = static_cast<std::size_t>(segment);
    return Vector3::LerpUnclamped(points_[index], points_[index + 1], u - static_cast<float>(segment));
}

} // namespace Engine
