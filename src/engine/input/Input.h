#pragma once

#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/input/KeyCode.h"

namespace Engine {

/// Reads the input state of the current event system for this frame; without one every key is up, the
/// pointer rests at the origin and the acceleration is zero.
class Input {
public:
    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    /// The one pointer (left mouse button or first touch).
    static bool GetPointerDown();
    static bool GetPointer();
    static bool GetPointerUp();
    static Vector2 pointerPosition();
    /// Device acceleration in g; zero on desktop.
    static Vector3 acceleration();
};

} // namespace Engine
