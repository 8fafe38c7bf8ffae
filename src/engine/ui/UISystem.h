#pragma once

#include "engine/core/FramePhase.h"
#include "engine/ui/GraphicRaycaster.h"

namespace Engine {
class EventSystem;
class Runtime;
} // namespace Engine

namespace Engine::UI {

/// The interface toolkit of one runtime: lays out the canvases every frame after the components'
/// LateUpdate (so the renderer and the next frame's hit tests see the final places) and puts the
/// canvases in front of the world for the event system's pointer events. Make one after the runtime and
/// the event system and drop it before them.
class UISystem {
public:
    UISystem(Runtime& runtime, EventSystem& events);
    ~UISystem();
    UISystem(const UISystem&) = delete;
    UISystem& operator=(const UISystem&) = delete;

    GraphicRaycaster& raycaster() { return raycaster_; }

private:
    Runtime& runtime_;
    EventSystem& events_;
    GraphicRaycaster raycaster_;
    FrameHookToken hook_;
};

} // namespace Engine::UI
