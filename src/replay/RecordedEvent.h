#pragma once

#include "engine/input/InputEvent.h"
#include "engine/input/KeyCode.h"

#include <cstdint>

namespace Game::Replay {

/// One input of a recording at its frame. Pointer positions are in reference units, so a recording does
/// not depend on the window's pixels: the screen is scaled so that its height is ReferenceHeight units
/// (the height the game's canvases are laid out for), x by the same factor, origin bottom-left, stored
/// as whole 1/PositionScale units. A resize gives the screen's new size in pixels.
struct RecordedEvent {
    enum class Kind : std::uint8_t {
        PointerDown = 0,
        PointerMove = 1,
        PointerUp = 2,
        KeyDown = 3,
        KeyUp = 4,
        Resize = 5
    };
    static constexpr Kind LastKind = Kind::Resize;

    static constexpr int ReferenceHeight = 1920;
    static constexpr int PositionScale = 16;

    std::uint64_t frame = 0;
    Kind kind = Kind::PointerMove;
    std::int32_t x = 0; ///< Pointer: reference units × PositionScale. Resize: width in pixels.
    std::int32_t y = 0; ///< Pointer: reference units × PositionScale. Resize: height in pixels.
    Engine::KeyCode key = Engine::KeyCode::None;

    bool IsPointer() const { return kind <= Kind::PointerUp; }
    bool operator==(const RecordedEvent&) const = default;

    /// The recorded form of a live input on a screen `screenHeight` pixels high.
    static RecordedEvent FromInput(std::uint64_t frame, const Engine::InputEvent& input, int screenHeight);
    static RecordedEvent Resized(std::uint64_t frame, int width, int height);
    /// The input it stands for on a screen `screenHeight` pixels high (not for resizes, which are no input).
    Engine::InputEvent ToInput(int screenHeight) const;
};

} // namespace Game::Replay
