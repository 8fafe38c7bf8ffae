/*
 * Finds the interface element that takes the pointer by bringing the layout up to date, then
 * walking the drawing order backwards. The first graphic to pass the tests is the topmost one, and
 * the walk ends there.
 */
#include "engine/ui/GraphicRaycaster.h"

#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasDrawOrder.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasUpdater.h"
#include "engine/ui/Graphic.h"

namespace Engine::UI {

std::optional<RaycastResult> GraphicRaycaster::Raycast(Vector2 screenPosition) {
    // Layout must come first, since the hit tests below read the rectangles it places.
    CanvasUpdater::UpdateAll(scenes_);
    const std::vector<Graphic*> graphics = CanvasDrawOrder::Graphics(scenes_);
    for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
        const Graphic& graphic = **it;
        if (!graphic.raycastTarget) {
            continue;
        }
        const Canvas* canvas = graphic.canvas();
        // The root's mode decides, so a nested canvas's own renderMode has no effect here.
        if (canvas == nullptr || canvas->rootCanvas().renderMode == RenderMode::WorldSpace) {
            continue;
        }
        // A rejected graphic does not end the search; the pointer falls through to whatever was
        // drawn before it.
        if (!CanvasGroup::BlocksRaycasts(graphic.gameObject()) ||
            !graphic.IsRaycastLocationValid(screenPosition)) {
            continue;
        }
        RaycastResult result;
        result.gameObject = Ref<GameObject>(graphic.gameObject());
        result.worldPosition = Vector3(screenPosition, graphic.transform().position().z);
        result.worldNormal = Vector3::Back();
        result.screenPosition = screenPosition;
        result.source = RaycastSource::UserInterface;
        return result;
    }
    return std::nullopt;
}

} // namespace Engine::UI
