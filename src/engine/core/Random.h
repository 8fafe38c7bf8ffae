#pragma once

#include "engine/core/RandomGenerator.h"

#include <cstdint>

namespace Engine {

/// The shared generator of the current runtime (a process-wide one when no runtime exists). Every random
/// choice of the game goes through it, so one seed repeats a whole run.
class Random {
public:
    static void InitState(std::uint64_t seed) { Generator().InitState(seed); }
    static RandomGenerator::State state() { return Generator().state(); }
    static void SetState(const RandomGenerator::State& state) { Generator().SetState(state); }

    /// A whole number in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive) {
        return Generator().Range(minInclusive, maxExclusive);
    }
    /// A number in [min, max], both ends included.
    static float Range(float min, float max) { return Generator().Range(min, max); }
    /// A number in [0, 1], both ends included.
    static float value() { return Generator().value(); }
    static Vector2 insideUnitCircle() { return Generator().insideUnitCircle(); }
    static Vector3 insideUnitSphere() { return Generator().insideUnitSphere(); }
    static Vector3 onUnitSphere() { return Generator().onUnitSphere(); }

    static RandomGenerator& Generator();
};

} // namespace Engine
