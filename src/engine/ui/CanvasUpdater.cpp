#include "engine/ui/CanvasUpdater.h"

#include "engine/core/HierarchyVersion.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"

#include <cstdint>
#include <vector>

namespace Engine::UI {

namespace {

/// The canvases of active objects in the loaded scenes, found again only when the hierarchy changed.
const std::vector<Canvas*>& CanvasesOf(const SceneManager& scenes) {
    struct Found {
        const SceneManager* scenes = nullptr;
        std::uint64_t version = 0;
        std::vector<Canvas*> canvases;
    };
    static thread_local Found found;
    if (found.scenes != &scenes || found.version != HierarchyVersion::Current()) {
        found.canvases = scenes.FindObjectsOfType<Canvas>();
        found.scenes = &scenes;
        found.version = HierarchyVersion::Current();
    }
    return found.canvases;
}

} // namespace

void CanvasUpdater::UpdateAll(SceneManager& scenes) {
    // A copy: a pass never changes the hierarchy, but the list must not move under the walk if it did.
    const std::vector<Canvas*> canvases = CanvasesOf(scenes);
    for (Canvas* canvas : canvases) {
        if (!canvas->isActiveAndEnabled() || !canvas->isRootCanvas()) {
            continue;
        }
        if (!canvas->layout_.IsCurrent(*canvas)) {
            canvas->layout_.Rebuild(*canvas);
        }
    }
}

} // namespace Engine::UI
