#include "engine/ui/UISystem.h"

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/CanvasUpdater.h"

namespace Engine::UI {

UISystem::UISystem(Runtime& runtime, EventSystem& events)
    : runtime_(runtime), events_(events), raycaster_(runtime.sceneManager()) {
    events_.AddRaycaster(raycaster_);
    // Layout is for what is shown, so a frame of several game steps lays out once, at its last step (a
    // raycast lays out first by itself).
    hook_ = runtime_.AddFrameHook(FramePhase::LateTick, [this] {
        if (Time::isLastStepOfFrame()) {
            CanvasUpdater::UpdateAll(runtime_.sceneManager());
        }
    });
}

UISystem::~UISystem() {
    runtime_.RemoveFrameHook(hook_);
    events_.RemoveRaycaster(raycaster_);
}

} // namespace Engine::UI
