#include "replay/RecordedEvent.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Game::Replay {
namespace {

using Engine::InputEvent;

/// Units per pixel on a screen `screenHeight` pixels high.
double UnitsPerPixel(int screenHeight) {
    return static_cast<double>(RecordedEvent::ReferenceHeight) * RecordedEvent::PositionScale /
           static_cast<double>(std::max(1, screenHeight));
}

std::int32_t ToUnits(float pixels, int screenHeight) {
    if (!std::isfinite(pixels)) {
        return 0;
    }
    constexpr double Limit = std::numeric_limits<std::int32_t>::max() / 2;
    return static_cast<std::int32_t>(
        std::clamp(std::round(pixels * UnitsPerPixel(screenHeight)), -Limit, Limit));
}

float ToPixels(std::int32_t units, int screenHeight) {
    return static_cast<float>(static_cast<double>(units) / UnitsPerPixel(screenHeight));
}

} // namespace

RecordedEvent RecordedEvent::FromInput(std::uint64_t frame, const InputEvent& input, int screenHeight) {
    RecordedEvent event;
    event.frame = frame;
    switch (input.kind) {
    case InputEvent::Kind::PointerDown:
        event.kind = Kind::PointerDown;
        break;
    case InputEvent::Kind::PointerMove:
        event.kind = Kind::PointerMove;
        break;
    case InputEvent::Kind::PointerUp:
        event.kind = Kind::PointerUp;
        break;
    case InputEvent::Kind::KeyDown:
        event.kind = Kind::KeyDown;
        break;
    case InputEvent::Kind::KeyUp:
        event.kind = Kind::KeyUp;
        break;
    }
    if (event.IsPointer()) {
        event.x = ToUnits(input.position.x, screenHeight);
        event.y = ToUnits(input.position.y, screenHeight);
    } else {
        event.key = input.key;
    }
    return event;
}

RecordedEvent RecordedEvent::Resized(std::uint64_t frame, int width, int height) {
    RecordedEvent event;
    event.frame = frame;
    event.kind = Kind::Resize;
    event.x = width;
    event.y = height;
    return event;
}

InputEvent RecordedEvent::ToInput(int screenHeight) const {
    switch (kind) {
    case Kind::PointerDown:
        return InputEvent::Pointer(InputEvent::Kind::PointerDown,
                                   {ToPixels(x, screenHeight), ToPixels(y, screenHeight)});
    case Kind::PointerUp:
        return InputEvent::Pointer(InputEvent::Kind::PointerUp,
                                   {ToPixels(x, screenHeight), ToPixels(y, screenHeight)});
    case Kind::KeyDown:
        return InputEvent::Key(InputEvent::Kind::KeyDown, key);
    case Kind::KeyUp:
        return InputEvent::Key(InputEvent::Kind::KeyUp, key);
    default:
        return InputEvent::Pointer(InputEvent::Kind::PointerMove,
                                   {ToPixels(x, screenHeight), ToPixels(y, screenHeight)});
    }
}

} // namespace Game::Replay
