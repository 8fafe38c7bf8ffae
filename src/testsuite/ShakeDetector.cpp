/*
 * Smooths the acceleration and raises OnShaked on a large deviation, using only values that Init
 * derived, so Init must run again after a setting changes.
 */
#include "testsuite/ShakeDetector.h"

#include "engine/input/Input.h"

namespace Game::TestSuite {

void ShakeDetector::Init() {
    squaredThreshold = shakeDetectionThreshold * shakeDetectionThreshold;
    lowPassFilterFactor =
        lowPassKernelWidthInSeconds > 0.0f ? accelerometerUpdateInterval / lowPassKernelWidthInSeconds : 1.0f;
    lowPassValue = Engine::Input::acceleration();
}

void ShakeDetector::Refresh() {
    const Engine::Vector3 acceleration = Engine::Input::acceleration();
    lowPassValue = Engine::Vector3::Lerp(lowPassValue, acceleration, lowPassFilterFactor);
    // The filter has already moved towards the reading: at a factor of 1/60 a jump of 2 leaves
    // about 1.97, just below a threshold of 2.
    if ((acceleration - lowPassValue).SqrMagnitude() >= squaredThreshold) {
        OnShaked.Invoke();
    }
}

} // namespace Game::TestSuite
