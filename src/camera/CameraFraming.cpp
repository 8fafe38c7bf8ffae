#include "camera/CameraFraming.h"

#include "engine/core/math/Mathf.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Game::Camera {

namespace {

/// The limits the points put on the camera's place along one screen axis (right or up). With a the place
/// on `axis` and c on the forward axis, a point at `side` across and `depth` ahead is in view when
///   side − a ≤ high · (depth − c)  ⇔  a − high · c ≥ side − high · depth   (the largest of these: upper)
///   side − a ≥ low · (depth − c)   ⇔  −a + low · c ≥ −side + low · depth   (the largest: lower)
struct AxisLimits {
    float low = 0.0f;
    float high = 0.0f;
    float upper = -std::numeric_limits<float>::infinity();
    float lower = -std::numeric_limits<float>::infinity();

    AxisLimits(std::span<const Engine::Vector3> points, Engine::Vector3 axis, Engine::Vector3 forward,
               float lowSlope, float highSlope)
        : low(lowSlope), high(highSlope) {
        for (const Engine::Vector3& point : points) {
            const float side = Engine::Vector3::Dot(point, axis);
            const float depth = Engine::Vector3::Dot(point, forward);
            upper = std::max(upper, side - high * depth);
            lower = std::max(lower, -side + low * depth);
        }
    }

    /// The farthest forward place: both limits added give (low − high) · c ≥ upper + lower.
    float ForwardLimit() const { return -(upper + lower) / (high - low); }
    /// The middle of the places a ≥ upper + high · c and a ≤ −lower + low · c.
    float Centre(float c) const { return ((upper + high * c) + (-lower + low * c)) * 0.5f; }
};

} // namespace

Engine::Vector3 CameraFraming::Position(std::span<const Engine::Vector3> points, const Lens& lens) {
    if (points.empty()) {
        return Engine::Vector3::Zero();
    }
    const Engine::Vector3 right = lens.rotation * Engine::Vector3::Right();
    const Engine::Vector3 up = lens.rotation * Engine::Vector3::Up();
    const Engine::Vector3 forward = lens.rotation * Engine::Vector3::Forward();
    const float tanV = std::tan(lens.fieldOfView * 0.5f * Engine::Mathf::Deg2Rad);
    const float tanH = tanV * lens.aspect;
    // Viewport fractions to slopes: 0 is the left (bottom) edge at −tan, 1 the right (top) edge at +tan.
    const float left = (2.0f * lens.area.xMin() - 1.0f) * tanH;
    const float rightEdge = (2.0f * lens.area.xMax() - 1.0f) * tanH;
    const float bottom = (2.0f * lens.area.yMin() - 1.0f) * tanV;
    const float top = (2.0f * lens.area.yMax() - 1.0f) * tanV;
    if (!(rightEdge > left) || !(top > bottom)) {
        return Engine::Vector3::Zero();
    }
    const AxisLimits across(points, right, forward, left, rightEdge);
    const AxisLimits vertical(points, up, forward, bottom, top);
    const float c = std::min(across.ForwardLimit(), vertical.ForwardLimit());
    const float a = across.Centre(c);
    const float b = vertical.Centre(c);
    return right * a + up * b + forward * c;
}

void CameraFraming::AddStandingFigure(std::vector<Engine::Vector3>& points, Engine::Vector3 feet,
                                      Engine::Vector3 right, float halfWidth, float height) {
    const Engine::Vector3 side = right * halfWidth;
    const Engine::Vector3 up = Engine::Vector3::Up() * height;
    for (const Engine::Vector3 point : {feet - side, feet + side, feet - side + up, feet + side + up}) {
        points.push_back(point);
    }
}

} // namespace Game::Camera
