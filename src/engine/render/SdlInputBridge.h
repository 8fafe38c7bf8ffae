#pragma once

#include "engine/core/math/Vector2.h"
#include "engine/input/KeyCode.h"

#include <optional>

union SDL_Event;

namespace Engine {

class EventSystem;

/// Hands the window's events to the game: the mouse (and touches, which SDL reports as the mouse) as the
/// one pointer in screen pixels, keys as key codes, a resize as the new screen size; closing the window
/// asks the application to quit, and so does pressing Escape unless the game handles the key itself.
class SdlInputBridge {
public:
    /// Window coordinates (origin top-left, y down, in window points) to screen pixels (origin
    /// bottom-left, y up) for a window of `windowSize` points drawn at `outputSize` pixels.
    static Vector2 WindowToScreen(Vector2 window, Vector2 windowSize, Vector2 outputSize);

    /// The game's key for an SDL key code, if it has one.
    static std::optional<KeyCode> MapKey(int sdlKeycode);

    /// Handles one event; `input` may be null (events then only affect quitting and the screen size).
    /// `escapeQuits`: Escape asks the application to quit besides reaching the input.
    static void Handle(const SDL_Event& event, EventSystem* input, Vector2 windowSize, Vector2 outputSize,
                       bool escapeQuits = true);
};

} // namespace Engine
