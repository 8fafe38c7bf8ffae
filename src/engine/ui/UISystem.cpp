#include "engine/ui/UISystem.h"

#include "engine/core/Runtime.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/CanvasUpdater.h"

namespace Engine::UI {

UISystem::UISystem(Runtime& runtime, EventSystem& events)
    : runtime_(runtime), events_(events), raycaster_(runtime.sceneManager()) {
    events_.AddRaycaster(raycaster_);
    hook_ = runtime_.AddFrameHook(FramePhase::LateTick,
                                  [this] { CanvasUpdater::UpdateAll(runtime_.sceneManager()); });
}

UISystem::~UISystem() {
    runtime_.RemoveFrameHook(hook_);
    events_.RemoveRaycaster(raycaster_);
}

} // namespace Engine::UI
