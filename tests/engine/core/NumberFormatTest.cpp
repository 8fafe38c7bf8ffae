/*
 * Pins the exact text that the number formatting functions give for chosen values, mostly through
 * tables of value and expected string. The cases sit where behaviour changes: the switch to
 * exponent form, rounding ties, signed zero, NaN and infinity, and the limits of the types.
 */
#include "engine/core/text/NumberFormat.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace {

using namespace Engine::Text;

struct DoubleCase {
    double value;
    const char* text;
};

TEST(NumberFormatTest, DefaultDoubleTextIsShortestRoundTripInRuntimeLayout) {
    const DoubleCase cases[] = {
        {1.5, "1.5"},
        {1.0, "1"},
        {0.0, "0"},
        {-0.0, "-0"},
        {-60.0, "-60"},
        {0.1, "0.1"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1.0 / 3.0, "0.3333333333333333"},
        {100.0, "100"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E+15"},
        {1234567890123456.0, "1234567890123456"},
        {1e20, "1E+20"},
        {1.5e300, "1.5E+300"},
        {0.0001, "0.0001"},
        {0.00012, "0.00012"},
        {0.00001, "1E-05"},
        {-1.25e-7, "-1.25E-07"},
        {std::numeric_limits<double>::max(), "1.7976931348623157E+308"},
        {std::numeric_limits<double>::denorm_min(), "5E-324"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
        {std::numeric_limits<double>::infinity(), "Infinity"},
        {-std::numeric_limits<double>::infinity(), "-Infinity"},
    };
    for (const DoubleCase& c : cases) {
        EXPECT_EQ(FormatDouble(c.value), c.text) << "value " << c.value;
    }
}

// Going through double would show digits the float never had: 0.1f would print as
// 0.10000000149011612. Exponent form also starts earlier, at 1E+07.
TEST(NumberFormatTest, DefaultFloatTextUsesFloatDigits) {
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {0.1f, "0.1"},
        {1.5f, "1.5"},
        {1234567.0f, "1234567"},
        {1e7f, "1E+07"},
        {12345678.0f, "12345678"},
        {3.4028235e38f, "3.4028235E+38"},
        {1e-5f, "1E-05"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatFloat(c.value), c.text) << "value " << c.value;
    }
}

// Rounding looks at the stored binary value: 0.125 is an exact tie and goes up to 0.13, while
// 1.005 is stored slightly below and gives 1.00. A carry may add a digit (999.99 to 1000.0), and a
// negative count of decimals acts as 0.
TEST(NumberFormatTest, FixedRoundsHalfAwayFromZeroOnTheExactValue) {
    const struct {
        double value;
        int decimals;
        const char* text;
    } cases[] = {
        {0.0, 0, "0"},
        {2.5, 0, "3"},
        {0.5, 0, "1"},
        {1.4999, 0, "1"},
        {-2.5, 0, "-3"},
        {-0.4, 0, "-0"},
        {9.5, 0, "10"},
        {999.99, 1, "1000.0"},
        {1.5, 2, "1.50"},
        {1.005, 2, "1.00"},
        {0.125, 2, "0.13"},
        {1234567.0, 0, "1234567"},
        {1e20, 0, "100000000000000000000"},
        {12.345, 3, "12.345"},
        {-1.0, -3, "-1"},
        {std::numeric_limits<double>::quiet_NaN(), 0, "NaN"},
        {-std::numeric_limits<double>::infinity(), 2, "-Infinity"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatFixed(c.value, c.decimals), c.text) << c.value << " F" << c.decimals;
    }
}

TEST(NumberFormatTest, FixedHandlesTheExtremes) {
    EXPECT_EQ(FormatFixed(std::numeric_limits<double>::denorm_min(), 2), "0.00");
    EXPECT_EQ(FormatFixed(std::numeric_limits<double>::max(), 0).size(), 309u);
}

// The width is a minimum and never cuts digits. A negative value keeps the size of its own type,
// so -1 is ff as signed char and ffffffff as int.
TEST(NumberFormatTest, HexPadsAndUsesTwosComplement) {
    EXPECT_EQ(FormatHex(0xEF, 2), "ef");
    EXPECT_EQ(FormatHex(static_cast<unsigned char>(0x5), 2), "05");
    EXPECT_EQ(FormatHex(0x1234, 2), "1234");
    EXPECT_EQ(FormatHex(0xAB, 4, true), "00AB");
    EXPECT_EQ(FormatHex(static_cast<signed char>(-1), 2), "ff");
    EXPECT_EQ(FormatHex(-1, 2), "ffffffff");
}

// The width counts digits without the sign. The smallest long long has no positive counterpart, so
// simply negating it would overflow.
TEST(NumberFormatTest, ZeroPaddingPutsTheSignFirst) {
    EXPECT_EQ(FormatZeroPadded(5, 2), "05");
    EXPECT_EQ(FormatZeroPadded(0, 2), "00");
    EXPECT_EQ(FormatZeroPadded(123, 2), "123");
    EXPECT_EQ(FormatZeroPadded(-5, 2), "-05");
    EXPECT_EQ(FormatZeroPadded(std::numeric_limits<long long>::min(), 2), "-9223372036854775808");
}

// The sign is chosen after rounding: -0.49 becomes a bare 0, where FormatFixed would keep the
// minus, and 0.5 becomes +1.
TEST(NumberFormatTest, SignedWholeUsesTheZeroSectionForWhatRoundsToZero) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {12.0, "+12"}, {12.4, "+12"}, {0.5, "+1"}, {-3.5, "-4"}, {-7.0, "-7"},
        {0.0, "0"},    {-0.0, "0"},   {0.4, "0"},  {-0.49, "0"}, {1500.0, "+1500"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatSignedWhole(c.value), c.text) << c.value;
    }
}

TEST(NumberFormatTest, IntegersAreWrittenPlainly) {
    EXPECT_EQ(FormatInteger(0), "0");
    EXPECT_EQ(FormatInteger(-42), "-42");
    EXPECT_EQ(FormatInteger(std::numeric_limits<long long>::min()), "-9223372036854775808");
    EXPECT_EQ(FormatUnsigned(18446744073709551615ULL), "18446744073709551615");
}

} // namespace
