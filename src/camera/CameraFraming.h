#pragma once

#include "engine/core/Camera.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"

#include <span>
#include <vector>

namespace Game::Camera {

/// Where a perspective camera of a fixed turn must stand so that a set of world points is in view.
class CameraFraming {
public:
    /// The lens and the part of the screen the points must fall in.
    struct Lens {
        Engine::Quaternion rotation = Engine::Quaternion::Identity();
        float fieldOfView = 60.0f;   ///< Vertical, in degrees.
        float aspect = 9.0f / 16.0f; ///< Width over height.
        /// The framed part of the screen as viewport fractions ((0, 0) bottom-left, (1, 1) top-right):
        /// the rest is left to the interface over the view.
        Engine::Rect area{0.0f, 0.0f, 1.0f, 1.0f};
    };

    /// The camera position, as close to the points as the lens allows, at which every point lies inside
    /// `lens.area` (on its edge for the outermost ones). Along the screen axis with room to spare the
    /// camera stands in the middle of the places that keep every point inside. No points: the origin.
    static Engine::Vector3 Position(std::span<const Engine::Vector3> points, const Lens& lens);

    /// Adds the corners of a figure standing at `feet` facing the camera: `halfWidth` to each side along
    /// `right` and `height` up.
    static void AddStandingFigure(std::vector<Engine::Vector3>& points, Engine::Vector3 feet,
                                  Engine::Vector3 right, float halfWidth, float height);
};

} // namespace Game::Camera
