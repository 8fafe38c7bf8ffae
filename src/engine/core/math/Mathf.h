/*
 * Gives angle constants and small stateless float functions for clamping, blending, stepping and
 * comparing.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace Engine {

/// Scalar helpers shared by the vector types, tweens and game code.
namespace Mathf {

inline constexpr float Pi = 3.14159265358979323846f;
inline constexpr float Deg2Rad = Pi / 180.0f;
inline constexpr float Rad2Deg = 180.0f / Pi;
inline constexpr float Epsilon = 1e-6f;

// Needs lo <= hi; std::clamp has undefined behaviour otherwise.
inline float Clamp(float v, float lo, float hi) {
    return std::clamp(v, lo, hi);
}
inline float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
inline float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
inline float InverseLerp(float a, float b, float v) {
    // Equal ends return 0 instead of dividing by zero. A reversed range works too: a = 20, b = 10,
    // v = 15 gives 0.5.
    return a == b ? 0.0f : Clamp01((v - a) / (b - a));
}
inline bool Approximately(float a, float b, float tolerance = 1e-5f) {
    return std::fabs(a - b) <= tolerance;
}
inline float MoveTowards(float current, float target, float maxDelta) {
    // Returning the target itself for the last step prevents overshoot and makes the arrival
    // exact.
    if (std::fabs(target - current) <= maxDelta) {
        return target;
    }
    return current + (target > current ? maxDelta : -maxDelta);
}
/// Smallest signed difference between two angles in degrees, in (-180, 180].
inline float DeltaAngle(float from, float to) {
    // fmod keeps the sign and leaves a value within (-360, 360), so one correction is enough: from
    // 350 to 10 gives -340, then 20.
    float d = std::fmod(to - from, 360.0f);
    if (d > 180.0f) {
        d -= 360.0f;
    } else if (d <= -180.0f) {
        d += 360.0f;
    }
    return d;
}

} // namespace Mathf
} // namespace Engine
