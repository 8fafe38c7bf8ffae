#pragma once

#include <cstdint>
#include <functional>

namespace Engine {

/// The clocks of one runtime. Game time advances by the frame time times the time scale; unscaled time by
/// the frame time; both only when a frame is stepped. Real time comes from a clock source.
struct TimeState {
    static constexpr double FixedDeltaTime = 0.02;

    double time = 0.0;
    double unscaledTime = 0.0;
    double fixedTime = 0.0;
    double deltaTime = 0.0;
    double unscaledDeltaTime = 0.0;
    double fixedAccumulator = 0.0;
    float timeScale = 1.0f;
    std::uint64_t frameCount = 0;
    bool inFixedStep = false;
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
    /// The number of the frame being run (or of the last one run); 0 before the first.
    static std::uint64_t frameCount();
    static float realtimeSinceStartup();
    /// Double precision versions, for clocks that run for hours.
    static double timeAsDouble();
    static double unscaledTimeAsDouble();
};

} // namespace Engine
