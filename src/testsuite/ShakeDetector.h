#pragma once

#include "engine/core/Event.h"
#include "engine/core/math/Vector3.h"

namespace Game::TestSuite {

/// Tells a shake of the device from its steady pull: the acceleration is smoothed by a low-pass filter,
/// and a reading that differs from the smoothed value by at least the threshold is a shake. Desktops
/// report no acceleration, so it never fires there.
class ShakeDetector {
public:
    float shakeDetectionThreshold = 2.0f; ///< in g
    float accelerometerUpdateInterval = 1.0f / 60.0f;
    float lowPassKernelWidthInSeconds = 1.0f;

    Engine::Event<> OnShaked;

    /// Squares the threshold, derives the filter factor and seeds the filter with the current reading.
    void Init();
    /// Reads the acceleration once; raises OnShaked for a shake.
    void Refresh();

    float LowPassFilterFactor() const { return lowPassFilterFactor; }
    Engine::Vector3 LowPassValue() const { return lowPassValue; }

private:
    float squaredThreshold = 4.0f;
    float lowPassFilterFactor = 1.0f / 60.0f;
    Engine::Vector3 lowPassValue = Engine::Vector3::Zero();
};

} // namespace Game::TestSuite
