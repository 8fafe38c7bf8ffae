/*
 * Computes a punch as a row of half sine waves, each weaker than the one before and alternating in
 * direction.
 */
#include "engine/tween/PunchMotion.h"

#include "engine/core/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace Engine {

PunchMotion::PunchMotion(Vector3 punch, int swings, float elasticity)
    : punch_(punch), swings_(std::max(2, swings)), elasticity_(Mathf::Clamp01(elasticity)) {}

int PunchMotion::SwingCount(int vibrato, float duration) {
    const float count = static_cast<float>(std::max(0, vibrato)) * std::max(0.0f, duration);
    // The cap comes before the rounding so that the conversion to int stays in range. Vibrato 10
    // over 0.5 seconds gives 5.
    return std::max(2, static_cast<int>(std::lround(std::min(count, 10000.0f))));
}

Vector3 PunchMotion::OffsetAt(float t) const {
    if (!(t > 0.0f) || t >= 1.0f) {
        return Vector3::Zero();
    }
    const float u = t * static_cast<float>(swings_);
    // Guards against t * swings_ rounding up to swings_ just before the end.
    const int swing = std::min(static_cast<int>(u), swings_ - 1);
    const float within = u - static_cast<float>(swing);
    // Falls in equal steps: five swings have amplitudes 1, 0.8, 0.6, 0.4 and 0.2. Odd swings go
    // backwards, scaled by the elasticity.
    const float amplitude = 1.0f - static_cast<float>(swing) / static_cast<float>(swings_);
    const float direction = swing % 2 == 0 ? 1.0f : -elasticity_;
    return punch_ * (amplitude * direction * std::sin(Mathf::Pi * within));
}

} // namespace Engine
