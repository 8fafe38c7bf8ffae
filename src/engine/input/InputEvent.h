#pragma once

#include "engine/core/math/Vector2.h"
#include "engine/input/KeyCode.h"

namespace Engine {

/// One raw input as the event system queues it: a pointer action at a screen position (pixels, origin
/// bottom-left), or a key going down or up.
struct InputEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp };

    Kind kind = Kind::PointerMove;
    Vector2 position;            ///< Pointer events only.
    KeyCode key = KeyCode::None; ///< Key events only.

    bool IsPointer() const {
        return kind == Kind::PointerDown || kind == Kind::PointerMove || kind == Kind::PointerUp;
    }

    static InputEvent Pointer(Kind kind, Vector2 position) { return {kind, position, KeyCode::None}; }
    static InputEvent Key(Kind kind, KeyCode key) { return {kind, Vector2::Zero(), key}; }
};

} // namespace Engine
