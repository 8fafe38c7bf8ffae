#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector2.h"
#include "engine/input/RaycastResult.h"

namespace Engine {

/// The state of the one pointer (mouse or first touch) handed to every pointer handler.
///
/// `pointerCurrentRaycast` is recomputed at `position` for every event, so during a drag it may name
/// another object than the one pressed, or nothing; `pointerPress` and `pointerDrag` stay the objects
/// that received the press and the drag.
struct PointerEventData {
    Vector2 position;      ///< Screen pixels, origin bottom-left.
    Vector2 delta;         ///< Movement since the previous pointer event.
    Vector2 pressPosition; ///< Where the pointer went down.
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    Ref<GameObject> pointerEnter;    ///< The object the pointer is over (the hit object itself).
    Ref<GameObject> pointerPress;    ///< The object that received the press (down or click handler).
    Ref<GameObject> rawPointerPress; ///< The hit object at the press, whether it handles anything or not.
    Ref<GameObject> pointerDrag;     ///< The object that receives drag events.
    bool dragging = false;
    bool eligibleForClick = false;
    bool pressed = false;
};

} // namespace Engine
