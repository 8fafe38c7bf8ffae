/*
 * Fills a render list for one frame, either from the current runtime and main camera or from
 * scenes and a camera passed in. The list is cleared first, then canvases are updated, and the
 * world and interface passes append to it in that order.
 */
#include "engine/render/RenderPreparation.h"

#include "engine/core/Camera.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/render/InterfacePass.h"
#include "engine/render/WorldPass.h"
#include "engine/ui/Canvas.h"

namespace Engine {

void RenderPreparation::Prepare(RenderList& out) {
    const Vector2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    Runtime* runtime = Runtime::Current();
    if (runtime == nullptr) {
        out.Clear();
        out.screenSize = screen;
        return;
    }
    Prepare(runtime->sceneManager(), Camera::main(), screen, out);
}

void RenderPreparation::Prepare(const SceneManager& scenes, const Camera* camera, Vector2 screenSize,
                                RenderList& out) {
    out.Clear();
    out.screenSize = screenSize;
    out.clearColor = camera != nullptr ? camera->backgroundColor : Color::Black();
    UI::Canvas::ForceUpdateCanvases();
    // Without a camera the world list stays empty, but the interface is still collected.
    if (camera != nullptr) {
        WorldPass::Collect(*camera, screenSize, out);
    }
    InterfacePass::Collect(scenes, screenSize, out);
}

} // namespace Engine
