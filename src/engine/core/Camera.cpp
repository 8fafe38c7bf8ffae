/*
 * Converts points between world, viewport and screen space, and finds the cameras of the loaded
 * scenes. Screen conversions scale by the process-wide screen size and go through the viewport
 * ones, which combine the camera's transform with the half extents of its view. The camera lookups
 * share a per-thread list that is rebuilt when HierarchyVersion moves on, and they test each
 * camera's current state on top of it.
 */
#include "engine/core/Camera.h"

#include "engine/core/HierarchyVersion.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

int screenWidth = Screen::DefaultWidth;
int screenHeight = Screen::DefaultHeight;

/// Keeps perspective divisions finite for points on the camera's own plane.
float SafeDepth(float z) {
    constexpr float MinDepth = 1e-7f;
    if (std::fabs(z) >= MinDepth) {
        return z;
    }
    // Keeps the sign, so a point just behind the camera stays on the mirrored side; zero counts as
    // in front.
    return z < 0.0f ? -MinDepth : MinDepth;
}

bool IsUsable(const Camera& camera) {
    return camera.isActiveAndEnabled() && !camera.IsMarkedForDestroy();
}

/// The cameras of active objects, active scene first, as a walk of both scenes finds them; the walk is
/// made again only when the shape of the scenes changed.
const std::vector<Camera*>& CamerasInScenes(const SceneManager& scenes) {
    struct Found {
        const SceneManager* scenes = nullptr;
        std::uint64_t version = 0;
        std::vector<Camera*> cameras;
    };
    static thread_local Found found;
    // The list holds raw pointers, so it relies on the version advancing whenever a camera is
    // added or destroyed. Comparing the scene manager as well keeps one runtime from being given
    // another's cameras.
    if (found.scenes != &scenes || found.version != HierarchyVersion::Current()) {
        found.cameras.clear();
        for (const Scene* scene : {&scenes.activeScene(), &scenes.persistentScene()}) {
            for (Camera* camera : scene->FindObjectsOfType<Camera>()) {
                found.cameras.push_back(camera);
            }
        }
        found.scenes = &scenes;
        found.version = HierarchyVersion::Current();
    }
    return found.cameras;
}

} // namespace

int Screen::width() {
    return screenWidth;
}
int Screen::height() {
    return screenHeight;
}

// The minimum of one pixel also keeps aspect() and the divisions by pixel size away from zero.
void Screen::SetResolution(int width, int height) {
    screenWidth = std::max(1, width);
    screenHeight = std::max(1, height);
}

Rect Screen::safeArea() {
    return {0.0f, 0.0f, static_cast<float>(screenWidth), static_cast<float>(screenHeight)};
}

float Camera::pixelWidth() const {
    return static_cast<float>(Screen::width());
}
float Camera::pixelHeight() const {
    return static_cast<float>(Screen::height());
}
float Camera::aspect() const {
    return pixelWidth() / pixelHeight();
}

Vector3 Camera::ToCameraSpace(Vector3 world) const {
    return transform().rotation().Inverse() * (world - transform().position());
}

Vector3 Camera::FromCameraSpace(Vector3 local) const {
    return transform().position() + transform().rotation() * local;
}

Vector2 Camera::HalfExtents() const {
    const float halfHeight = orthographic ? orthographicSize : std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    return {halfHeight * aspect(), halfHeight};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector3 local = ToCameraSpace(world);
    const Vector2 half = HalfExtents();
    // Orthographic size does not shrink with distance, hence the constant 1. With orthographicSize
    // 5, a point 2.5 units up lands at 0.5 + 2.5 / 5 * 0.5 = 0.75.
    const float depth = orthographic ? 1.0f : SafeDepth(local.z);
    return {0.5f + local.x / (depth * half.x) * 0.5f, 0.5f + local.y / (depth * half.y) * 0.5f, local.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    const Vector2 half = HalfExtents();
    // For a perspective camera a z of 0 collapses any viewport point onto the camera's position,
    // so callers need to pass a real distance.
    const float depth = orthographic ? 1.0f : viewport.z;
    const Vector3 local{(viewport.x - 0.5f) * 2.0f * half.x * depth,
                        (viewport.y - 0.5f) * 2.0f * half.y * depth, viewport.z};
    return FromCameraSpace(local);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector3 viewport = WorldToViewportPoint(world);
    return {viewport.x * pixelWidth(), viewport.y * pixelHeight(), viewport.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint({screen.x / pixelWidth(), screen.y / pixelHeight(), screen.z});
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
    const Vector2 half = HalfExtents();
    const float sx = (screen.x / pixelWidth() - 0.5f) * 2.0f * half.x;
    const float sy = (screen.y / pixelHeight() - 0.5f) * 2.0f * half.y;
    if (orthographic) {
        return Ray(FromCameraSpace({sx, sy, nearClipPlane}), transform().forward());
    }
    const Vector3 through{sx, sy, 1.0f};
    // Scaling the point at distance 1 by nearClipPlane slides it along the line from the eye onto
    // the near plane. Away from the centre `through` is longer than 1; the Ray constructor
    // normalizes it.
    return Ray(FromCameraSpace(through * nearClipPlane), transform().rotation() * through);
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> result;
    Runtime* runtime = Runtime::Current();
    if (runtime == nullptr) {
        return result;
    }
    for (Camera* camera : CamerasInScenes(runtime->sceneManager())) {
        if (IsUsable(*camera)) {
            result.push_back(camera);
        }
    }
    return result;
}

Camera* Camera::main() {
    Runtime* runtime = Runtime::Current();
    if (runtime == nullptr) {
        return nullptr;
    }
    for (Camera* camera : CamerasInScenes(runtime->sceneManager())) {
        // The tag is a public field that can change without advancing the version, so it is
        // compared on each call and not cached.
        if (IsUsable(*camera) && camera->tag == MainCameraTag) {
            return camera;
        }
    }
    return nullptr;
}

} // namespace Engine
