#pragma once

#include <cstdint>
#include <functional>

namespace Engine {

/// The clocks of one runtime. Game time advances by the frame time times the time scale; unscaled time by
/// the frame time; both only when a frame is stepped. Real time comes from a clock source.
///
/// A frame may run several game steps (`frameSteps`, the game's speed): each step is a whole frame for
/// the components and lasts the frame's time scaled, while unscaled time shares the frame's time among the
/// steps. A game at ×4 thus runs the very steps a game at ×1 runs, four per frame, and ends the same way;
/// things on unscaled time keep the real pace.
struct TimeState {
    static constexpr double FixedDeltaTime = 0.02;
    static constexpr int MaxFrameSteps = 16;

    double time = 0.0;
    double unscaledTime = 0.0;
    double fixedTime = 0.0;
    double deltaTime = 0.0;
    double unscaledDeltaTime = 0.0;
    double fixedAccumulator = 0.0;
    float timeScale = 1.0f;
    std::uint64_t frameCount = 0;
    bool inFixedStep = false;
    int frameSteps = 1;   ///< Game steps per frame from the next frame on.
    int stepsInFrame = 1; ///< Game steps of the frame being run (fixed when it starts).
    int stepOfFrame = 0;  ///< The step being run, from 0.
    /// Seconds of real time since the runtime started; tests replace it.
    std::function<double()> realClock;
};

/// Reads the clocks of the current runtime (zeros and a time scale of 1 when none exists).
/// Inside a fixed step, deltaTime() is the fixed step and time() the fixed time.
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float time();
    static float unscaledTime();
    static float fixedTime();
    static float fixedDeltaTime() { return static_cast<float>(TimeState::FixedDeltaTime); }
    static float timeScale();
    /// Negative or non-finite scales are refused with an error in the log.
    static void SetTimeScale(float scale);
    /// Game steps per frame (1 to TimeState::MaxFrameSteps): the game's speed, which keeps every step as
    /// long as at 1. Takes effect from the next frame; other values are refused with an error in the log.
    /// Under a time scale of 0 a frame runs one step.
    static int frameSteps();
    static void SetFrameSteps(int steps);
    /// Whether the step being run is the last of its frame (always, outside a frame): what is shown only
    /// needs to be worked out then.
    static bool isLastStepOfFrame();
    /// The number of the frame being run (or of the last one run); 0 before the first. Each game step of a
    /// frame counts as a frame of its own, as the components see it.
    static std::uint64_t frameCount();
    static float realtimeSinceStartup();
    /// Double precision versions, for clocks that run for hours.
    static double timeAsDouble();
    static double unscaledTimeAsDouble();
};

} // namespace Engine
