#pragma once

#include "engine/core/math/Color.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"

namespace Engine::TweenValue {

// The arithmetic a value tween needs for each value type: interpolation (exact at both ends, and
// unclamped so overshooting eases overshoot), and the sums behind relative and incremental tweens.

inline float Interpolate(float a, float b, float t) {
    return t == 0.0f ? a : (t == 1.0f ? b : a + (b - a) * t);
}
inline Vector2 Interpolate(Vector2 a, Vector2 b, float t) {
    return t == 0.0f ? a : (t == 1.0f ? b : Vector2::LerpUnclamped(a, b, t));
}
inline Vector3 Interpolate(Vector3 a, Vector3 b, float t) {
    return t == 0.0f ? a : (t == 1.0f ? b : Vector3::LerpUnclamped(a, b, t));
}
inline Color Interpolate(Color a, Color b, float t) {
    return t == 0.0f ? a : (t == 1.0f ? b : Color::LerpUnclamped(a, b, t));
}
inline Quaternion Interpolate(Quaternion a, Quaternion b, float t) {
    return t == 0.0f ? a : (t == 1.0f ? b : Quaternion::SlerpUnclamped(a, b, t));
}

inline float Add(float a, float b) {
    return a + b;
}
inline Vector2 Add(Vector2 a, Vector2 b) {
    return a + b;
}
inline Vector3 Add(Vector3 a, Vector3 b) {
    return a + b;
}
inline Color Add(Color a, Color b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}
/// A relative rotation turns the start further by `b`.
inline Quaternion Add(Quaternion a, Quaternion b) {
    return (a * b).Normalized();
}

/// `a` moved on by `loops` times the change from `start` to `end` (incremental loops). Rotations
/// are not accumulated: every loop of a rotation tween starts from its start.
inline float AddLoops(float a, float start, float end, int loops) {
    return a + (end - start) * static_cast<float>(loops);
}
inline Vector2 AddLoops(Vector2 a, Vector2 start, Vector2 end, int loops) {
    return a + (end - start) * static_cast<float>(loops);
}
inline Vector3 AddLoops(Vector3 a, Vector3 start, Vector3 end, int loops) {
    return a + (end - start) * static_cast<float>(loops);
}
inline Color AddLoops(Color a, Color start, Color end, int loops) {
    const auto k = static_cast<float>(loops);
    return {a.r + (end.r - start.r) * k, a.g + (end.g - start.g) * k, a.b + (end.b - start.b) * k,
            a.a + (end.a - start.a) * k};
}
inline Quaternion AddLoops(Quaternion a, Quaternion, Quaternion, int) {
    return a;
}

} // namespace Engine::TweenValue
