/*
 * Produces repeatable random numbers with xoshiro128**, whose state is four 32-bit words filled
 * from a 64-bit seed by SplitMix64. NextUInt is the one source of bits: whole numbers, fractions
 * and points are all derived from it. The number and order of draws is therefore part of the
 * result, and an extra draw changes everything that follows.
 */
#include "engine/core/RandomGenerator.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

std::uint64_t SplitMix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

constexpr std::uint32_t RotateLeft(std::uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}

} // namespace

void RandomGenerator::InitState(std::uint64_t seed) {
    std::uint64_t x = seed;
    const std::uint64_t a = SplitMix64(x);
    const std::uint64_t b = SplitMix64(x);
    state_ = {static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(a >> 32),
              static_cast<std::uint32_t>(b), static_cast<std::uint32_t>(b >> 32)};
    if (state_ == State{}) {
        state_[0] = 1; // the one state the generator cannot leave
    }
}

void RandomGenerator::SetState(const State& state) {
    // A state of four zero words would stay zero through every xor, shift and rotation, so it is
    // replaced by seed 0.
    if (state == State{}) {
        InitState(0);
        return;
    }
    state_ = state;
}

std::uint32_t RandomGenerator::NextUInt() {
    // The result and t both come from the old state_[1], so they are taken before the words are
    // mixed.
    const std::uint32_t result = RotateLeft(state_[1] * 5u, 7) * 9u;
    const std::uint32_t t = state_[1] << 9;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = RotateLeft(state_[3], 11);
    return result;
}

int RandomGenerator::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    // Lemire's multiply-and-reject: unbiased, and the same on every platform.
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // The high half of the product is the offset. Range(1, 7) has span 6: a draw of 0xC0000000
    // gives 4.5 * 2^32, so the high half is 4 and the result is 5.
    std::uint64_t product = static_cast<std::uint64_t>(NextUInt()) * span;
    auto low = static_cast<std::uint32_t>(product);
    if (low < span) {
        // This is 2^32 mod span, computed in 32 bits; for span 6 it is 4, so low halves 0 to 3 are
        // drawn again. The division is reached only when low is below span.
        const std::uint32_t threshold = (0u - span) % span;
        while (low < threshold) {
            product = static_cast<std::uint64_t>(NextUInt()) * span;
            low = static_cast<std::uint32_t>(product);
        }
    }
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) +
                            static_cast<std::int64_t>(product >> 32));
}

float RandomGenerator::value() {
    // 24 random bits over 2^24 - 1 steps: both 0 and 1 can come out, and every step is exact in a float.
    return static_cast<float>(NextUInt() >> 8) / 16777215.0f;
}

float RandomGenerator::Range(float min, float max) {
    const float result = min + (max - min) * value();
    // Rounding can carry the sum slightly past an end, so it is clamped; taking min and max of the
    // ends lets them come in either order.
    return std::clamp(result, std::min(min, max), std::max(min, max));
}

float RandomGenerator::Signed() {
    // Maps [0, 1] onto [-1, 1]: 0.25 becomes -0.5.
    return value() * 2.0f - 1.0f;
}

Vector2 RandomGenerator::insideUnitCircle() {
    while (true) {
        // Points of the square outside the circle are drawn again, which keeps the spread even;
        // about 79% pass. Braces evaluate left to right, so x is drawn before y with every
        // compiler.
        const Vector2 point{Signed(), Signed()};
        if (point.SqrMagnitude() <= 1.0f) {
            return point;
        }
    }
}

Vector3 RandomGenerator::insideUnitSphere() {
    while (true) {
        const Vector3 point{Signed(), Signed(), Signed()};
        if (point.SqrMagnitude() <= 1.0f) {
            return point;
        }
    }
}

Vector3 RandomGenerator::onUnitSphere() {
    while (true) {
        const Vector3 point{Signed(), Signed(), Signed()};
        const float squared = point.SqrMagnitude();
        // The lower bound keeps the division away from zero and from tiny vectors whose direction
        // is coarse.
        if (squared > 1e-6f && squared <= 1.0f) {
            return point / std::sqrt(squared);
        }
    }
}

} // namespace Engine
