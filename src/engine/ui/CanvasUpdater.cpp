#include "engine/ui/CanvasUpdater.h"

#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

void CanvasUpdater::UpdateAll(SceneManager& scenes) {
    for (Canvas* canvas : scenes.FindObjectsOfType<Canvas>()) {
        if (!canvas->isActiveAndEnabled() || !canvas->isRootCanvas()) {
            continue;
        }
        if (RectTransform* rect = canvas->rectTransform()) {
            LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
        }
    }
}

} // namespace Engine::UI
