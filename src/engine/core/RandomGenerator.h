#pragma once

#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"

#include <array>
#include <cstdint>

namespace Engine {

/// A small seedable generator (xoshiro128**, seeded through splitmix64) whose output depends only on the
/// seed: the same numbers on every platform and compiler. Ranges are mapped without the standard
/// distributions, whose results differ between standard libraries.
class RandomGenerator {
public:
    using State = std::array<std::uint32_t, 4>;

    explicit RandomGenerator(std::uint64_t seed = 0) { InitState(seed); }

    void InitState(std::uint64_t seed);
    State state() const { return state_; }
    /// Restores a state read with state(); an all-zero state is replaced by the state of seed 0.
    void SetState(const State& state);

    std::uint32_t NextUInt();
    /// A whole number in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    /// A number between min and max, both ends included (in either order).
    float Range(float min, float max);
    /// A number in [0, 1], both ends included.
    float value();
    /// A point inside the circle of radius 1.
    Vector2 insideUnitCircle();
    /// A point inside the sphere of radius 1.
    Vector3 insideUnitSphere();
    /// A point on the sphere of radius 1.
    Vector3 onUnitSphere();

private:
    /// A number in [-1, 1).
    float Signed();

    State state_{};
};

} // namespace Engine
