/*
 * Builds the drawing order in two stages: canvases that sort on their own are ordered first, then
 * each contributes the graphics it draws itself. Two caches keyed on the hierarchy version save
 * the tree walks: a per-thread list of canvases, and a list of graphics stored in each canvas.
 * Sorting settings can change without a new version, so they are checked again on each call.
 */
#include "engine/ui/CanvasDrawOrder.h"

#include "engine/core/HierarchyVersion.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

#include <algorithm>

namespace Engine::UI {

namespace {

void CollectGraphics(const Transform& node, const Canvas& owner, std::vector<Graphic*>& out,
                     std::vector<std::pair<const Canvas*, bool>>& nested) {
    const GameObject& object = node.gameObject();
    if (!object.activeInHierarchy()) {
        return;
    }
    if (const Canvas* canvas = object.GetComponent<Canvas>(); canvas != nullptr && canvas != &owner) {
        const bool own = canvas->isSortingRoot();
        // Recorded whether or not it sorts on its own, because a later switch in either direction
        // moves its graphics into or out of the owner's list.
        nested.emplace_back(canvas, own);
        if (own) {
            return; // drawn as a canvas of its own
        }
    }
    // The node's own graphics go in before those of its children, so a child is drawn over its
    // parent.
    for (Graphic* graphic : object.GetComponents<Graphic>()) {
        if (graphic->isActiveAndEnabled()) {
            out.push_back(graphic);
        }
    }
    for (const Transform* child : node.children()) {
        CollectGraphics(*child, owner, out, nested);
    }
}

/// The canvases of active objects, per scene (active scene first), found again only when the hierarchy
/// changed.
const std::vector<Canvas*>& CanvasesInScenes(const SceneManager& scenes) {
    struct Found {
        const SceneManager* scenes = nullptr;
        std::uint64_t version = 0;
        std::vector<Canvas*> canvases;
    };
    static thread_local Found found;
    // One result is kept per thread, so asking for another scene manager replaces it.
    if (found.scenes != &scenes || found.version != HierarchyVersion::Current()) {
        found.canvases.clear();
        for (const Scene* scene : {&scenes.activeScene(), &scenes.persistentScene()}) {
            for (Canvas* canvas : scene->FindObjectsOfType<Canvas>()) {
                found.canvases.push_back(canvas);
            }
        }
        found.scenes = &scenes;
        found.version = HierarchyVersion::Current();
    }
    return found.canvases;
}

} // namespace

std::vector<Canvas*> CanvasDrawOrder::SortedCanvases(const SceneManager& scenes) {
    std::vector<Canvas*> canvases;
    for (Canvas* canvas : CanvasesInScenes(scenes)) {
        // Tested on each call and not in the cached list, since overrideSorting can change while
        // the hierarchy stays the same.
        if (canvas->isSortingRoot() && canvas->isActiveAndEnabled()) {
            canvases.push_back(canvas);
        }
    }
    // Stability keeps the scene order among equals: orders 5, 0, 5 for A, B, C come out as B, A,
    // C.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->renderOrder() < b->renderOrder(); });
    return canvases;
}

const std::vector<Graphic*>& CanvasDrawOrder::OwnGraphicsOf(const Canvas& canvas) {
    Canvas::OwnGraphics& kept = canvas.ownGraphics_;
    // The nested canvases are asked only while the hierarchy is the same, so none of them was destroyed.
    const bool same = kept.version == HierarchyVersion::Current() &&
                      std::all_of(kept.nested.begin(), kept.nested.end(), [](const auto& entry) {
                          return entry.first->isSortingRoot() == entry.second;
                      });
    if (!same) {
        kept.graphics.clear();
        kept.nested.clear();
        CollectGraphics(canvas.transform(), canvas, kept.graphics, kept.nested);
        kept.version = HierarchyVersion::Current();
    }
    // This refers to the canvas's own storage, which the next refill overwrites; GraphicsOf hands
    // out a copy instead.
    return kept.graphics;
}

std::vector<Graphic*> CanvasDrawOrder::GraphicsOf(const Canvas& canvas) {
    return OwnGraphicsOf(canvas);
}

std::vector<Graphic*> CanvasDrawOrder::Graphics(const SceneManager& scenes) {
    std::vector<Graphic*> graphics;
    for (const Canvas* canvas : SortedCanvases(scenes)) {
        const std::vector<Graphic*>& own = OwnGraphicsOf(*canvas);
        // No graphic appears twice, because the walk for one canvas stops at a nested canvas that
        // sorts on its own.
        graphics.insert(graphics.end(), own.begin(), own.end());
    }
    return graphics;
}

} // namespace Engine::UI
