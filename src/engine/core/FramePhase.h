#pragma once

#include <cstdint>

namespace Engine {

/// The points of a frame where other modules hook in, in frame order:
/// Input → (per fixed step: components' FixedUpdate, then FixedStep hooks) → components' Update → Tick →
/// scheduler → Tween → components' LateUpdate → LateTick → destruction → scene load → Render.
enum class FramePhase { Input, FixedStep, Tick, Tween, LateTick, Render };

/// Names one added frame hook, for removal. A default token names nothing.
struct FrameHookToken {
    std::uint64_t id = 0;

    explicit operator bool() const { return id != 0; }
    friend bool operator==(const FrameHookToken&, const FrameHookToken&) = default;
};

} // namespace Engine
