#include "engine/ui/CanvasDrawOrder.h"

#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

#include <algorithm>

namespace Engine::UI {

namespace {

void CollectGraphics(const Transform& node, const Canvas& owner, std::vector<Graphic*>& out) {
    const GameObject& object = node.gameObject();
    if (!object.activeInHierarchy()) {
        return;
    }
    if (const Canvas* canvas = object.GetComponent<Canvas>();
        canvas != nullptr && canvas != &owner && canvas->isSortingRoot()) {
        return; // drawn as a canvas of its own
    }
    for (Graphic* graphic : object.GetComponents<Graphic>()) {
        if (graphic->isActiveAndEnabled()) {
            out.push_back(graphic);
        }
    }
    for (const Transform* child : node.children()) {
        CollectGraphics(*child, owner, out);
    }
}

} // namespace

std::vector<Canvas*> CanvasDrawOrder::SortedCanvases(const SceneManager& scenes) {
    std::vector<Canvas*> canvases;
    for (const Scene* scene : {&scenes.activeScene(), &scenes.persistentScene()}) {
        for (Canvas* canvas : scene->FindObjectsOfType<Canvas>()) {
            if (canvas->isSortingRoot() && canvas->isActiveAndEnabled()) {
                canvases.push_back(canvas);
            }
        }
    }
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->renderOrder() < b->renderOrder(); });
    return canvases;
}

std::vector<Graphic*> CanvasDrawOrder::GraphicsOf(const Canvas& canvas) {
    std::vector<Graphic*> graphics;
    CollectGraphics(canvas.transform(), canvas, graphics);
    return graphics;
}

std::vector<Graphic*> CanvasDrawOrder::Graphics(const SceneManager& scenes) {
    std::vector<Graphic*> graphics;
    for (const Canvas* canvas : SortedCanvases(scenes)) {
        const std::vector<Graphic*> own = GraphicsOf(*canvas);
        graphics.insert(graphics.end(), own.begin(), own.end());
    }
    return graphics;
}

} // namespace Engine::UI
