/*
 * Converts input between live pixels and recorded units. FromInput rounds pointer positions to
 * whole units, ToInput turns them back into pixels for the height it is given, and Resized carries
 * a plain pixel size in the same two fields. Both directions share one scale that depends on the
 * height alone, so x and y are stretched equally.
 */
#include "replay/RecordedEvent.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Game::Replay {
namespace {

using Engine::InputEvent;

/// Units per pixel on a screen `screenHeight` pixels high.
double UnitsPerPixel(int screenHeight) {
    // On a screen 1080 pixels high this is 1920 * 16 / 1080, about 28.44. A height of 0 or less
    // counts as 1, which avoids dividing by zero.
    return static_cast<double>(RecordedEvent::ReferenceHeight) * RecordedEvent::PositionScale /
           static_cast<double>(std::max(1, screenHeight));
}

std::int32_t ToUnits(float pixels, int screenHeight) {
    // NaN and infinity have no integer form and would pass through or defeat the rounding, so they
    // are recorded as 0.
    if (!std::isfinite(pixels)) {
        return 0;
    }
    // Casting a double that does not fit the integer is undefined, so huge positions are first
    // held to half the integer's range, 1073741823 either way.
    constexpr double Limit = std::numeric_limits<std::int32_t>::max() / 2;
    return static_cast<std::int32_t>(
        std::clamp(std::round(pixels * UnitsPerPixel(screenHeight)), -Limit, Limit));
}

// Example: 540 pixels at height 1080 are recorded as 15360 units, which on a screen 720 pixels
// high become 360 pixels, again half the height.
float ToPixels(std::int32_t units, int screenHeight) {
    return static_cast<float>(static_cast<double>(units) / UnitsPerPixel(screenHeight));
}

} // namespace

// The recorded kinds are the input's kinds, in the same order, and then resizes.
static_assert(
    static_cast<int>(RecordedEvent::Kind::PointerDown) == static_cast<int>(InputEvent::Kind::PointerDown) &&
    static_cast<int>(RecordedEvent::Kind::PointerMove) == static_cast<int>(InputEvent::Kind::PointerMove) &&
    static_cast<int>(RecordedEvent::Kind::PointerUp) == static_cast<int>(InputEvent::Kind::PointerUp) &&
    static_cast<int>(RecordedEvent::Kind::KeyDown) == static_cast<int>(InputEvent::Kind::KeyDown) &&
    static_cast<int>(RecordedEvent::Kind::KeyUp) == static_cast<int>(InputEvent::Kind::KeyUp));

RecordedEvent RecordedEvent::FromInput(std::uint64_t frame, const InputEvent& input, int screenHeight) {
    RecordedEvent event;
    event.frame = frame;
    // The plain cast relies on the static_assert above; a new input kind needs a matching recorded
    // kind with the same number.
    event.kind = static_cast<Kind>(input.kind);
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
    const auto inputKind = static_cast<InputEvent::Kind>(kind);
    if (IsPointer()) {
        return InputEvent::Pointer(inputKind, {ToPixels(x, screenHeight), ToPixels(y, screenHeight)});
    }
    return InputEvent::Key(inputKind, key);
}

} // namespace Game::Replay
