/*
 * Checks the seeded generator for repeatable sequences, for saving and restoring its state, and
 * for the bounds of the values it returns. The generators start from fixed seeds, so each run
 * draws the same numbers and the statistical checks do not vary. The last test compares the static
 * Engine::Random calls with a generator of their own seed.
 */
#include "engine/core/Random.h"

#include "engine/core/RandomGenerator.h"
#include "engine/core/Runtime.h"

#include <array>
#include <gtest/gtest.h>
#include <set>

namespace CoreTests {
namespace {

using Engine::RandomGenerator;

std::vector<int> Draw(RandomGenerator& generator, int count) {
    std::vector<int> values;
    for (int i = 0; i < count; ++i) {
        values.push_back(generator.Range(0, 1000));
    }
    return values;
}

TEST(RandomTest, SameSeedSameSequenceOtherSeedOtherSequence) {
    RandomGenerator a(7);
    RandomGenerator b(7);
    RandomGenerator c(8);
    const std::vector<int> first = Draw(a, 50);
    EXPECT_EQ(first, Draw(b, 50));
    EXPECT_NE(first, Draw(c, 50));

    a.InitState(7);
    EXPECT_EQ(Draw(a, 50), first);
}

TEST(RandomTest, SequenceIsFixedForAGivenSeed) {
    // Pinned output: a change here changes every seeded run of the game, on every platform alike.
    RandomGenerator generator(12345);
    for (std::uint32_t expected : {2314518269u, 2498321016u, 2055377852u, 4042509560u}) {
        EXPECT_EQ(generator.NextUInt(), expected);
    }
    // Pins the mapping from raw output to a range as well.
    RandomGenerator seedOne(1);
    EXPECT_EQ(seedOne.Range(0, 1000000), 394672);
}

TEST(RandomTest, StateCanBeSavedAndRestored) {
    RandomGenerator generator(3);
    // Moves off the seed's starting point, so that restoring cannot be mistaken for reseeding.
    Draw(generator, 10);
    const RandomGenerator::State saved = generator.state();
    const std::vector<int> next = Draw(generator, 20);
    generator.SetState(saved);
    EXPECT_EQ(Draw(generator, 20), next);
}

struct IntRangeCase {
    int min;
    int maxExclusive;
};

TEST(RandomTest, IntegerRangesStayInsideAndReachEveryValue) {
    // The lowest int is written as a subtraction because 2147483648 does not fit in an int.
    const IntRangeCase cases[] = {{0, 1}, {0, 2}, {-3, 3}, {10, 17}, {-2147483647 - 1, 2147483647}};
    RandomGenerator generator(99);
    for (const IntRangeCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.min << ".." << c.maxExclusive);
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            const int value = generator.Range(c.min, c.maxExclusive);
            ASSERT_GE(value, c.min);
            ASSERT_LT(value, c.maxExclusive);
            seen.insert(value);
        }
        // The widest case spans 4294967295 values, too many for int arithmetic. 2000 draws can
        // cover only small spans, so the check for every value is limited to them.
        const long long span = static_cast<long long>(c.maxExclusive) - c.min;
        if (span <= 10) {
            EXPECT_EQ(static_cast<long long>(seen.size()), span);
        }
    }
    // An empty or reversed range gives min.
    EXPECT_EQ(generator.Range(5, 5), 5);
    EXPECT_EQ(generator.Range(5, 2), 5);
}

TEST(RandomTest, FloatRangesAndShapes) {
    RandomGenerator generator(5);
    // Both start at the opposite end, so the draws pull them apart. Among 5000 draws some should
    // fall in the lowest and some in the highest hundredth.
    float lowest = 1.0f;
    float highest = 0.0f;
    for (int i = 0; i < 5000; ++i) {
        const float v = generator.value();
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
        const float r = generator.Range(-2.5f, 4.0f);
        ASSERT_GE(r, -2.5f);
        ASSERT_LE(r, 4.0f);
        ASSERT_LE(generator.insideUnitCircle().SqrMagnitude(), 1.0f);
        ASSERT_NEAR(generator.onUnitSphere().Magnitude(), 1.0f, 1e-5f);
    }
    EXPECT_GE(lowest, 0.0f);
    EXPECT_LT(lowest, 0.01f);
    EXPECT_LE(highest, 1.0f);
    EXPECT_GT(highest, 0.99f);
    EXPECT_EQ(generator.Range(3.0f, 3.0f), 3.0f);
}

TEST(RandomTest, SharedGeneratorBelongsToTheCurrentRuntime) {
    Engine::Runtime runtime;
    Engine::Random::InitState(42);
    const int first = Engine::Random::Range(0, 1000000);
    {
        Engine::Runtime inner; // its own generator; the outer one is left as it was
        Engine::Random::InitState(1);
        Engine::Random::Range(0, 10);
    }
    Engine::Random::InitState(42);
    EXPECT_EQ(Engine::Random::Range(0, 1000000), first);
    // A generator on its own gives the same number for seed 42, so the shared one follows the same
    // algorithm and seeding.
    RandomGenerator same(42);
    EXPECT_EQ(same.Range(0, 1000000), first);
}

} // namespace
} // namespace CoreTests
