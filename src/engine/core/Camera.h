#pragma once

#include "engine/core/Component.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"

#include <string>
#include <vector>

namespace Engine {

/// A half-line in world space; `direction` is kept at unit length.
struct Ray {
    Vector3 origin;
    Vector3 direction = Vector3::Forward();

    Ray() = default;
    Ray(Vector3 origin_, Vector3 direction_) : origin(origin_), direction(direction_.Normalized()) {}

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

/// An axis-aligned rectangle: position of the minimum corner and size (screen pixels, canvas units).
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float width_, float height_)
        : x(x_), y(y_), width(width_), height(height_) {}
    static constexpr Rect MinMax(Vector2 min, Vector2 max) {
        return {min.x, min.y, max.x - min.x, max.y - min.y};
    }

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 min() const { return {x, y}; }
    constexpr Vector2 max() const { return {x + width, y + height}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }

    /// Minimum edges included, maximum edges excluded, so two rectangles that touch never both contain
    /// a point on their shared edge.
    constexpr bool Contains(Vector2 point) const {
        return point.x >= xMin() && point.x < xMax() && point.y >= yMin() && point.y < yMax();
    }
    constexpr bool operator==(const Rect&) const = default;
};

/// The screen (window) the game draws into, in pixels with the origin at the bottom-left corner and y
/// up. The window backend sets the size on start and on every resize; headless runs keep the default
/// portrait 540 × 960. Process-wide, like the window itself.
class Screen {
public:
    static constexpr int DefaultWidth = 540;
    static constexpr int DefaultHeight = 960;

    static int width();
    static int height();
    /// Sizes below one pixel are raised to one.
    static void SetResolution(int width, int height);
    /// The part of the screen not covered by notches or rounded corners: the whole screen on desktop.
    static Rect safeArea();
};

/// Projects the world onto the screen. The camera looks along its transform's forward axis (+z), with
/// its right axis to the screen's right and its up axis to the screen's top. Screen points are in
/// pixels (origin bottom-left); their z is the distance in front of the camera along its forward axis.
class Camera final : public Component {
public:
    /// Name of the tag that makes a camera the main one.
    static constexpr const char* MainCameraTag = "MainCamera";

    // Projection settings.
    bool orthographic = false;
    float fieldOfView = 60.0f;     ///< Vertical, in degrees (perspective only).
    float orthographicSize = 5.0f; ///< Half the visible height in world units (orthographic only).
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    Color backgroundColor = Color(0.19f, 0.3f, 0.47f, 1.0f);
    /// "MainCamera" marks the scene's main camera; any other text is free for designers.
    std::string tag = "Untagged";

    /// The screen size this camera draws into (the whole screen).
    float pixelWidth() const;
    float pixelHeight() const;
    /// Width over height of the screen.
    float aspect() const;

    Vector3 WorldToScreenPoint(Vector3 world) const;
    /// `screen.z` is the distance in front of the camera at which the point lies.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    /// Viewport points run from (0, 0) at the bottom-left to (1, 1) at the top-right; z as for screens.
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    /// A ray from the near clip plane through the screen point (x, y; z is ignored): from the camera's
    /// eye for perspective cameras, along the forward axis for orthographic ones.
    Ray ScreenPointToRay(Vector3 screen) const;
    Ray ScreenPointToRay(Vector2 screen) const { return ScreenPointToRay(Vector3(screen)); }

    /// The first enabled camera tagged "MainCamera" in an active object of the active scene, else of the
    /// scene that survives loads; nullptr when there is none (or no runtime).
    static Camera* main();
    /// Every enabled camera in an active object, active scene first.
    static std::vector<Camera*> allCameras();

private:
    /// World point in the camera's own axes (x right, y up, z forward), scale ignored.
    Vector3 ToCameraSpace(Vector3 world) const;
    Vector3 FromCameraSpace(Vector3 local) const;
    /// Half extents of the view at distance 1 (perspective) or in world units (orthographic).
    Vector2 HalfExtents() const;
};

} // namespace Engine
