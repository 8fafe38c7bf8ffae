#pragma once

#include "engine/render/FrameComparison.h"

namespace Engine {

/// How fast a window's frames follow each other. At the target rate while the player acts or something
/// moves on the screen; once no input came for `QuietSeconds` and no frame since changed more than sprites
/// at rest (nothing, or units bobbing on the board), at `IdleFramesPerSecond`, so that a still screen costs
/// little. The game loop waits for input rather than sleeping then: the first input after idling wakes it,
/// is handled in the frame that follows at once, and brings back the target rate.
class IdleFramePacer {
public:
    static constexpr double QuietSeconds = 1.0;
    static constexpr int IdleFramesPerSecond = 10;

    /// What came since the last call: whether there was input, and what the last frame changed on the
    /// screen. `now` in seconds on a steady clock.
    void Observe(double now, bool input, FrameChange change);
    bool IsIdle(double now) const;
    /// The rate for the next frame: never faster than the target (0: as fast as possible).
    int FramesPerSecond(int targetFramesPerSecond, double now) const;

private:
    bool started_ = false;
    double busyAt_ = 0.0; ///< The last time with input or something moving.
};

} // namespace Engine
