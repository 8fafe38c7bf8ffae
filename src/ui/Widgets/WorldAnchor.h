#pragma once

#include "engine/core/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector3.h"

namespace Engine::UI {
class Canvas;
class RectTransform;
} // namespace Engine::UI

namespace Game::UI {

/// Keeps an interface element over a world object: every late frame the anchor's point (`anchorOffset`
/// in the anchor's own space) is projected to the screen and the element is placed there, moved by
/// `canvasOffset` (in its parent rectangle's units). Works under screen-overlay canvases only. Without
/// an anchor, a canvas or a camera the component switches itself off and the element stays where it is.
class WorldAnchor : public Engine::Component {
public:
    Engine::Ref<Engine::Transform> anchor;
    Engine::Vector3 anchorOffset;
    Engine::Vector3 canvasOffset;
    Engine::Ref<Engine::UI::Canvas> canvas;
    Engine::Ref<Engine::Camera> camera;
    Engine::Ref<Engine::UI::RectTransform> parent;
    Engine::Ref<Engine::UI::RectTransform> local;

    Engine::Transform* Anchor() const { return anchor.Get(); }
    /// Enables the component when the anchor exists, disables it otherwise.
    void SetAnchor(Engine::Transform* value);
    Engine::Vector3 AnchorOffset() const { return anchorOffset; }
    void SetAnchorOffset(Engine::Vector3 value) { anchorOffset = value; }
    Engine::Vector3 CanvasOffset() const { return canvasOffset; }
    void SetCanvasOffset(Engine::Vector3 value) { canvasOffset = value; }
    Engine::Camera* Camera() const { return camera.Get(); }
    void SetCamera(Engine::Camera* value) { camera = value; }

    /// Places the element over the anchor now (or switches the component off, see the class comment).
    /// Throws std::logic_error "Render mode {0} not implemented" under a canvas that is not an overlay.
    void UpdatePosition();

protected:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

private:
    void FindCanvasAndCamera();
    void RefreshRects();
};

} // namespace Game::UI
