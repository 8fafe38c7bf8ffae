/*
 * Projects a point tied to a world object onto the screen and moves an interface element there.
 * Enabling looks up the canvas and camera, stores the rectangles and places the element; late
 * updates then repeat only the placing. The stored parent rectangle is refreshed nowhere else, so
 * a change of parent takes effect at the next enabling.
 */
#include "ui/Widgets/WorldAnchor.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <fmt/format.h>
#include <stdexcept>
#include <string_view>

namespace Game::UI {

namespace {

std::string_view RenderModeName(Engine::UI::RenderMode mode) {
    switch (mode) {
    case Engine::UI::RenderMode::ScreenSpaceOverlay:
        return "ScreenSpaceOverlay";
    case Engine::UI::RenderMode::ScreenSpaceCamera:
        return "ScreenSpaceCamera";
    case Engine::UI::RenderMode::WorldSpace:
        return "WorldSpace";
    }
    return "Unknown";
}

} // namespace

void WorldAnchor::SetAnchor(Engine::Transform* value) {
    anchor = value;
    // UpdatePosition switches the component off when something is missing, so a new anchor has to
    // switch it on again.
    SetEnabled(static_cast<bool>(anchor));
}

void WorldAnchor::Awake() {
    FindCanvasAndCamera();
}

void WorldAnchor::OnEnable() {
    FindCanvasAndCamera();
    RefreshRects();
    UpdatePosition();
}

void WorldAnchor::LateUpdate() {
    UpdatePosition();
}

void WorldAnchor::UpdatePosition() {
    Engine::Transform* target = anchor.Get();
    Engine::UI::Canvas* root = canvas.Get();
    Engine::Camera* view = camera.Get();
    if (target == nullptr || root == nullptr || view == nullptr) {
        SetEnabled(false);
        return;
    }
    if (root->renderMode != Engine::UI::RenderMode::ScreenSpaceOverlay) {
        throw std::logic_error(
            fmt::format("Render mode {0} not implemented", RenderModeName(root->renderMode)));
    }
    const Engine::Vector3 screen = view->WorldToScreenPoint(target->TransformPoint(anchorOffset));
    const Engine::UI::RectTransform* parentRect = parent.Get();
    // A parent scaled by 2 turns a `canvasOffset` of 10 units into 20 on the screen.
    const Engine::Vector3 offset =
        parentRect != nullptr ? parentRect->transform().TransformVector(canvasOffset) : canvasOffset;
    Engine::Transform& own = transform();
    // The element keeps its own z; the projected z is a depth from the camera and has no meaning
    // here.
    own.SetPosition({screen.x + offset.x, screen.y + offset.y, own.position().z});
}

void WorldAnchor::FindCanvasAndCamera() {
    const auto* nearest = gameObject().GetComponentInParent<Engine::UI::Canvas>(true);
    canvas = nearest == nullptr ? nullptr : &nearest->rootCanvas();
    Engine::Camera* found = canvas ? canvas->worldCamera.Get() : nullptr;
    if (found == nullptr) {
        const std::vector<Engine::Camera*> cameras = Engine::Camera::allCameras();
        found = cameras.empty() ? nullptr : cameras.front();
    }
    // This also replaces a camera given through SetCamera, which therefore lasts only until the
    // next enabling.
    camera = found;
}

void WorldAnchor::RefreshRects() {
    local = GetComponent<Engine::UI::RectTransform>();
    parent = local ? local->parentRect() : nullptr;
}

} // namespace Game::UI
