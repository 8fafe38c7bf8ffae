#pragma once

#include "engine/input/IRaycaster.h"

namespace Engine {
class SceneManager;
}

namespace Engine::UI {

/// Finds the topmost interface element under a screen point across the screen canvases: the last drawn
/// enabled graphic with `raycastTarget` whose rectangle holds the point and that no canvas group above
/// lets the pointer through. A control that is not interactable still takes the pointer.
class GraphicRaycaster final : public IRaycaster {
public:
    explicit GraphicRaycaster(SceneManager& scenes) : scenes_(scenes) {}

    std::optional<RaycastResult> Raycast(Vector2 screenPosition) override;

private:
    SceneManager& scenes_;
};

} // namespace Engine::UI
