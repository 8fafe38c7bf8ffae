/*
 * Checks Sim::Wilson, which turns a count of successes and trials into a rate with a lower and an
 * upper bound, against known values and at its edges.
 */
#include "Interval.h"

#include <gtest/gtest.h>

namespace {

struct WilsonCase {
    int successes;
    int trials;
    double low;
    double high;
};

class WilsonTest : public testing::TestWithParam<WilsonCase> {};

// Reference values of the Wilson score interval at z = 1.96 (two-sided 95 %).
TEST_P(WilsonTest, MatchesTheScoreInterval) {
    const WilsonCase& c = GetParam();
    const Sim::Interval interval = Sim::Wilson(c.successes, c.trials);
    EXPECT_DOUBLE_EQ(interval.rate, static_cast<double>(c.successes) / c.trials);
    EXPECT_NEAR(interval.low, c.low, 1e-6);
    EXPECT_NEAR(interval.high, c.high, 1e-6);
    EXPECT_LE(interval.low, interval.rate);
    EXPECT_GE(interval.high, interval.rate);
}

// The extreme shares touch 0 or 1 on one side only: for 0 of 10 the upper bound is 3.8416 /
// 13.8416, about 0.27753.
INSTANTIATE_TEST_SUITE_P(
    Shares, WilsonTest,
    testing::Values(WilsonCase{0, 10, 0.0, 0.2775328}, WilsonCase{10, 10, 0.7224672, 1.0},
                    WilsonCase{5, 10, 0.2365931, 0.7634069}, WilsonCase{95, 100, 0.8882495, 0.9784563},
                    WilsonCase{30, 100, 0.2189489, 0.3958485}, WilsonCase{1, 1, 0.2065493, 1.0}));

TEST(WilsonEdgeTest, NoTrialsGiveTheWholeRange) {
    const Sim::Interval interval = Sim::Wilson(0, 0);
    EXPECT_EQ(interval.low, 0.0);
    EXPECT_EQ(interval.high, 1.0);
}

// The width falls roughly with the square root of the trials: from about 0.527 to 0.062 here, well
// past the fivefold asked for.
TEST(WilsonEdgeTest, MoreTrialsNarrowTheInterval) {
    const Sim::Interval few = Sim::Wilson(5, 10);
    const Sim::Interval many = Sim::Wilson(500, 1000);
    EXPECT_LT(many.high - many.low, (few.high - few.low) / 5.0);
}

} // namespace
