/*
 * Translates SDL events into calls on the input system, the screen size and the application's quit
 * request. Handle keeps no state between events: the caller passes in the window size in points
 * and the output size in pixels, and pointer positions go through WindowToScreen before they reach
 * the input. Keys go through MapKey, and those without a counterpart are dropped.
 */
#include "engine/render/SdlInputBridge.h"

#include "engine/core/Camera.h"
#include "engine/input/EventSystem.h"
#include "engine/platform/Application.h"

#include <SDL.h>

namespace Engine {

// Scales first, then flips y against the output height. For a 400x300 window drawn at 800x600, the
// point (100, 50) becomes (200, 600 - 100) = (200, 500). A window size of zero gives a scale of 1
// instead of a division by zero.
Vector2 SdlInputBridge::WindowToScreen(Vector2 window, Vector2 windowSize, Vector2 outputSize) {
    const float sx = windowSize.x > 0.0f ? outputSize.x / windowSize.x : 1.0f;
    const float sy = windowSize.y > 0.0f ? outputSize.y / windowSize.y : 1.0f;
    return {window.x * sx, outputSize.y - window.y * sy};
}

std::optional<KeyCode> SdlInputBridge::MapKey(int key) {
    // Letters, digits and function keys map by offset, which relies on KeyCode listing these runs
    // without gaps in SDL's order: SDLK_c is SDLK_a + 2 and so becomes KeyCode::A + 2.
    if (key >= SDLK_a && key <= SDLK_z) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    }
    if (key >= SDLK_0 && key <= SDLK_9) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    }
    if (key >= SDLK_F1 && key <= SDLK_F12) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    }
    switch (key) {
    case SDLK_SPACE:
        return KeyCode::Space;
    case SDLK_RETURN:
        return KeyCode::Return;
    case SDLK_ESCAPE:
        return KeyCode::Escape;
    case SDLK_BACKSPACE:
        return KeyCode::Backspace;
    case SDLK_TAB:
        return KeyCode::Tab;
    case SDLK_LSHIFT:
        return KeyCode::LeftShift;
    case SDLK_RSHIFT:
        return KeyCode::RightShift;
    case SDLK_LCTRL:
        return KeyCode::LeftControl;
    case SDLK_RCTRL:
        return KeyCode::RightControl;
    case SDLK_LALT:
        return KeyCode::LeftAlt;
    case SDLK_RALT:
        return KeyCode::RightAlt;
    case SDLK_UP:
        return KeyCode::UpArrow;
    case SDLK_DOWN:
        return KeyCode::DownArrow;
    case SDLK_LEFT:
        return KeyCode::LeftArrow;
    case SDLK_RIGHT:
        return KeyCode::RightArrow;
    case SDLK_BACKQUOTE:
        return KeyCode::BackQuote;
    default:
        return std::nullopt;
    }
}

void SdlInputBridge::Handle(const SDL_Event& event, EventSystem* input, Vector2 windowSize,
                            Vector2 outputSize, bool escapeQuits) {
    switch (event.type) {
    case SDL_QUIT:
        Application::Quit();
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            Screen::SetResolution(static_cast<int>(outputSize.x), static_cast<int>(outputSize.y));
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (input != nullptr && event.button.button == SDL_BUTTON_LEFT) {
            const Vector2 at =
                WindowToScreen({static_cast<float>(event.button.x), static_cast<float>(event.button.y)},
                               windowSize, outputSize);
            event.type == SDL_MOUSEBUTTONDOWN ? input->PointerDown(at) : input->PointerUp(at);
        }
        break;
    case SDL_MOUSEMOTION:
        if (input != nullptr) {
            input->PointerMove(
                WindowToScreen({static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)},
                               windowSize, outputSize));
        }
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        // Auto-repeat of a held key is dropped, so one press gives one KeyDown.
        if (event.key.repeat != 0) {
            break;
        }
        const auto key = MapKey(event.key.keysym.sym);
        if (key && input != nullptr) {
            event.type == SDL_KEYDOWN ? input->KeyDown(*key) : input->KeyUp(*key);
        }
        // Stands outside the check for `input`, so Escape can quit without an input system too.
        if (escapeQuits && event.type == SDL_KEYDOWN && key == KeyCode::Escape) {
            Application::Quit();
        }
        break;
    }
    default:
        break;
    }
}

} // namespace Engine
