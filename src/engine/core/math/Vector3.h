/*
 * Does component-wise float arithmetic for 3D vectors, along with lengths, products and
 * interpolation. The axes are fixed by the named directions: +x right, +y up, +z forward. Vectors
 * are passed and returned by value, and only the compound assignments modify their object.
 * Normalized and MoveTowards guard against dividing by a tiny length, while operator/ divides by
 * whatever it is given.
 */
#pragma once

#include "engine/core/math/Vector2.h"

#include <cmath>

namespace Engine {

/// A 3D vector of floats: world positions, directions, scales, Euler angles in degrees.
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    // Explicit, so a 2D vector never turns into a 3D one unnoticed; z is 0 unless given.
    constexpr explicit Vector3(Vector2 v, float z_ = 0.0f) : x(v.x), y(v.y), z(z_) {}

    static constexpr Vector3 Zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 One() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 Up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 Down() { return {0.0f, -1.0f, 0.0f}; }
    static constexpr Vector3 Forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Vector3 Back() { return {0.0f, 0.0f, -1.0f}; }
    static constexpr Vector3 Right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 Left() { return {-1.0f, 0.0f, 0.0f}; }

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    constexpr Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    constexpr Vector3& operator*=(float s) { return *this = *this * s; }
    // Exact float comparison, so results that differ only by rounding are unequal.
    constexpr bool operator==(const Vector3&) const = default;

    constexpr Vector2 XY() const { return {x, y}; }
    float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    // Avoids the square root; compare it with a squared distance, such as 25 for a range of 5.
    constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    Vector3 Normalized() const {
        const float m = Magnitude();
        // Vectors too short to have a reliable direction become zero, so callers can test the
        // result for zero, as Quaternion::LookRotation does.
        return m > 1e-12f ? *this / m : Zero();
    }

    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The order of the arguments sets the sign: Cross(Up(), Forward()) is Right(), and swapping
    // them gives Left().
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    static constexpr float SqrDistance(Vector3 a, Vector3 b) { return (a - b).SqrMagnitude(); }
    // Unclamped, so t = 2 lands as far beyond b as b is from a.
    static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) {
        t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
        return LerpUnclamped(a, b, t);
    }
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance) {
        const Vector3 d = target - current;
        const float m = d.Magnitude();
        // Returns the target exactly once it is within reach. The second test keeps the division
        // below away from a zero length, even when maxDistance is negative.
        if (m <= maxDistance || m < 1e-12f) {
            return target;
        }
        // Dividing by m gives a unit direction: from (0, 0, 0) to (3, 0, 4) with a limit of 1, m
        // is 5 and the result is (0.6, 0, 0.8).
        return current + d / m * maxDistance;
    }
    /// The vector with its y component dropped: distances on the ground plane.
    constexpr Vector3 Flat() const { return {x, 0.0f, z}; }
};

// A free function because the left operand is a float; it lets the scale be written on either
// side.
constexpr Vector3 operator*(float s, Vector3 v) {
    return v * s;
}

} // namespace Engine
