/*
 * Builds rotations from an axis and angle, Euler angles or a look direction, then composes, blends
 * and measures them. In a product a * b, b acts first. Vector rotation, Inverse and Angle rely on
 * unit length, which the four-float constructor does not enforce. A quaternion and its negation
 * are the same rotation: Angle and SlerpUnclamped allow for that, while equality compares the raw
 * components.
 */
#pragma once

#include "engine/core/math/Mathf.h"
#include "engine/core/math/Vector3.h"

#include <cmath>

namespace Engine {

/// A unit quaternion for rotations. Euler angles are in degrees and applied in the order z, x, y
/// (roll, then pitch, then yaw), so Euler(0, yaw, 0) turns about the up axis.
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion Identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    static Quaternion AngleAxis(float degrees, Vector3 axis) {
        const Vector3 n = axis.Normalized();
        // The angle is halved because rotating a vector applies the quaternion on both sides. For
        // example, 90 degrees about up gives (0, 0.707, 0, 0.707).
        const float half = degrees * Mathf::Deg2Rad * 0.5f;
        const float s = std::sin(half);
        return {n.x * s, n.y * s, n.z * s, std::cos(half)};
    }

    static Quaternion Euler(float xDeg, float yDeg, float zDeg) {
        // The rightmost factor acts first, so the product reads in reverse of the order applied.
        // EulerAngles inverts exactly this order, so the two must change together.
        return AngleAxis(yDeg, Vector3::Up()) * AngleAxis(xDeg, Vector3::Right()) *
               AngleAxis(zDeg, Vector3::Forward());
    }
    static Quaternion Euler(Vector3 e) { return Euler(e.x, e.y, e.z); }

    constexpr Quaternion operator*(const Quaternion& b) const {
        return {w * b.x + x * b.w + y * b.z - z * b.y, w * b.y - x * b.z + y * b.w + z * b.x,
                w * b.z + x * b.y - y * b.x + z * b.w, w * b.w - x * b.x - y * b.y - z * b.z};
    }

    constexpr Vector3 operator*(Vector3 v) const {
        // v' = q v q^-1, expanded.
        const Vector3 u{x, y, z};
        // This shortcut holds only at unit length. With q = (0, 0.707, 0, 0.707) and v = (0, 0,
        // 1), t is (1.414, 0, 0), v + t * w is (1, 0, 1), and the last cross product adds (0, 0,
        // -1), giving (1, 0, 0).
        const Vector3 t = Vector3::Cross(u, v) * 2.0f;
        return v + t * w + Vector3::Cross(u, t);
    }

    constexpr bool operator==(const Quaternion&) const = default;

    // The conjugate equals the inverse only for a unit quaternion.
    constexpr Quaternion Inverse() const { return {-x, -y, -z, w}; }

    Quaternion Normalized() const {
        const float m = std::sqrt(x * x + y * y + z * z + w * w);
        // A length too small to divide by yields the identity.
        return m > 1e-12f ? Quaternion{x / m, y / m, z / m, w / m} : Identity();
    }

    static constexpr float Dot(const Quaternion& a, const Quaternion& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }

    /// Angle in degrees between two rotations.
    static float Angle(const Quaternion& a, const Quaternion& b) {
        // The absolute value makes q and -q count as equal and keeps the result within [0, 180].
        const float d = std::fabs(Dot(a, b));
        // Rounding can push the dot product above 1, where acos would return NaN.
        return d >= 1.0f ? 0.0f : 2.0f * std::acos(d) * Mathf::Rad2Deg;
    }

    /// The rotation that turns the forward axis (+z) to `forward` with `up` kept as close as possible.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up()) {
        const Vector3 f = forward.Normalized();
        // A zero vector normalizes to zero and has no direction to look in.
        if (f.SqrMagnitude() < 1e-12f) {
            return Identity();
        }
        Vector3 r = Vector3::Cross(up, f);
        // The cross product vanishes when up is parallel to the view direction, so another
        // reference axis is needed.
        if (r.SqrMagnitude() < 1e-12f) {
            r = Vector3::Cross(Vector3::Forward(), f); // looking straight up or down
            // Reached when the view runs along z as well; x is then certain to be perpendicular to
            // it.
            if (r.SqrMagnitude() < 1e-12f) {
                r = Vector3::Right();
            }
        }
        r = r.Normalized();
        const Vector3 u = Vector3::Cross(f, r);
        // Rotation matrix with columns r, u, f to quaternion.
        const float m00 = r.x, m01 = u.x, m02 = f.x;
        const float m10 = r.y, m11 = u.y, m12 = f.y;
        const float m20 = r.z, m21 = u.z, m22 = f.z;
        const float trace = m00 + m11 + m22;
        Quaternion q;
        // Each branch solves first for a component that is well away from zero, with s four times
        // that component, so the divisions stay stable. Looking along -z gives m00 = -1, m11 = 1,
        // m22 = -1: the trace is -1, the m11 branch gets s = 4, and the result is (0, 1, 0, 0).
        if (trace > 0.0f) {
            const float s = std::sqrt(trace + 1.0f) * 2.0f;
            q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
        } else if (m00 > m11 && m00 > m22) {
            const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
            q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
        } else if (m11 > m22) {
            const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
            q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
        } else {
            const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
            q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
        }
        return q.Normalized();
    }

    /// Spherical interpolation, t clamped to [0, 1].
    static Quaternion Slerp(Quaternion a, Quaternion b, float t) {
        return SlerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t) {
        float d = Dot(a, b);
        // Negating b keeps its rotation but makes the blend follow the shorter arc.
        if (d < 0.0f) {
            b = {-b.x, -b.y, -b.z, -b.w};
            d = -d;
        }
        // Nearly equal rotations would divide by a sine close to zero below, so they are blended
        // linearly and brought back to unit length.
        if (d > 0.9995f) {
            return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                              a.w + (b.w - a.w) * t}
                .Normalized();
        }
        const float theta = std::acos(d);
        const float s = std::sin(theta);
        // theta is half the angle between the rotations. For two that are 90 degrees apart, t =
        // 0.5 gives both weights 0.383 / 0.707, about 0.541.
        const float wa = std::sin((1.0f - t) * theta) / s;
        const float wb = std::sin(t * theta) / s;
        return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
    }

    /// Turns `from` towards `to` by at most `maxDegrees`.
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
        const float angle = Angle(from, to);
        // The second test avoids dividing by a tiny angle below, even when maxDegrees is 0.
        if (angle <= maxDegrees || angle < 1e-4f) {
            return to;
        }
        // With 90 degrees to go and a limit of 30, t is 1/3.
        return SlerpUnclamped(from, to, maxDegrees / angle);
    }

    /// Euler angles in degrees (x pitch, y yaw, z roll), each in [0, 360).
    Vector3 EulerAngles() const {
        const Quaternion q = Normalized();
        // Inverse of Euler(): R = Ry * Rx * Rz.
        const float sinX = Mathf::Clamp(2.0f * (q.w * q.x - q.y * q.z), -1.0f, 1.0f);
        float ex = std::asin(sinX);
        float ey;
        float ez;
        // Near a pitch of 90 degrees up or down, yaw and roll turn about the same axis and cannot
        // be told apart.
        if (std::fabs(sinX) < 0.9999f) {
            ey = std::atan2(2.0f * (q.x * q.z + q.w * q.y), 1.0f - 2.0f * (q.x * q.x + q.y * q.y));
            ez = std::atan2(2.0f * (q.x * q.y + q.w * q.z), 1.0f - 2.0f * (q.x * q.x + q.z * q.z));
        } else {
            // Roll is fixed at 0 and yaw takes the whole turn, so Euler(90, 50, 20) reads back as
            // about (90, 30, 0), the same rotation.
            ey = std::atan2(-2.0f * (q.x * q.z - q.w * q.y), 1.0f - 2.0f * (q.y * q.y + q.z * q.z));
            ez = 0.0f;
        }
        auto wrap = [](float rad) {
            float deg = rad * Mathf::Rad2Deg;
            deg = std::fmod(deg, 360.0f);
            // fmod keeps the sign, so a pitch of -30 is shifted to 330.
            if (deg < 0.0f) {
                deg += 360.0f;
            }
            return deg >= 360.0f ? 0.0f : deg; // -1e-6 + 360 rounds to 360 in a float
        };
        return {wrap(ex), wrap(ey), wrap(ez)};
    }
};

} // namespace Engine
