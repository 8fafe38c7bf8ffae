/*
 * Checks parsers that turn text into integers, decimals and bools, the numbers in a permissive and
 * a strict form. The number cases pair a text with the expected return value and output, and a
 * refused number must leave 0 in the output.
 */
#include "balance/NumberSyntax.h"

#include <gtest/gtest.h>

namespace {

using namespace Game::Balance::NumberSyntax;

struct IntCase {
    const char* text;
    bool ok;
    int value;
};

TEST(NumberSyntaxTest, PermissiveIntegerSyntax) {
    // A sign may lead, trail or be written as parentheses, so '7-' is -7 and '(12)' is -12. A
    // decimal point is accepted when the result is whole: '3.0' and '1.5e1' pass, '3.5' does not.
    // Commas after a digit are dropped, giving 15 for '1,5'. One past the largest int fails
    // instead of wrapping.
    const IntCase cases[] = {
        {"42", true, 42},
        {"  42  ", true, 42},
        {"+7", true, 7},
        {"7-", true, -7},
        {"(12)", true, -12},
        {"3.0", true, 3},
        {"3.000", true, 3},
        {"3.5", false, 0},
        {"1,5", true, 15},
        {"1,000,000", true, 1000000},
        {",5", false, 0},
        {"1e3", true, 1000},
        {"1.5e1", true, 15},
        {"\xC2\xA4"
         "5",
         true, 5},
        {"", false, 0},
        {"   ", false, 0},
        {"two", false, 0},
        {"5x", false, 0},
        {"(5", false, 0},
        {"--5", false, 0},
        {"2147483647", true, 2147483647},
        {"2147483648", false, 0},
        {"-2147483648", true, -2147483647 - 1},
        {"1e", false, 0},
        {".", false, 0},
        {"0.0", true, 0},
    };
    for (const IntCase& c : cases) {
        // No case expects -99, so an output left untouched would fail the comparison.
        int value = -99;
        EXPECT_EQ(TryParseAny(c.text, value), c.ok) << "'" << c.text << "'";
        EXPECT_EQ(value, c.value) << "'" << c.text << "'";
    }
}

TEST(NumberSyntaxTest, StrictIntegerTakesOnlyDigitsWithALeadingSign) {
    const IntCase cases[] = {
        {"42", true, 42},  {" -42 ", true, -42}, {"+1", true, 1},  {"3.0", false, 0}, {"1,5", false, 0},
        {"1e3", false, 0}, {"(1)", false, 0},    {"1-", false, 0}, {"", false, 0},
    };
    for (const IntCase& c : cases) {
        int value = -99;
        EXPECT_EQ(TryParseStrictInteger(c.text, value), c.ok) << "'" << c.text << "'";
        EXPECT_EQ(value, c.value) << "'" << c.text << "'";
    }
}

struct RealCase {
    const char* text;
    bool ok;
    double value;
};

TEST(NumberSyntaxTest, DecimalSyntaxes) {
    const RealCase anyCases[] = {
        {"0.25", true, 0.25},   {"-1.5", true, -1.5},  {"1,5", true, 15},
        {"2.5e-1", true, 0.25}, {"(0.5)", true, -0.5}, {".5", true, 0.5},
        {"5.", true, 5},        {"1.2.3", false, 0},   {"abc", false, 0},
    };
    for (const RealCase& c : anyCases) {
        double value = -99;
        EXPECT_EQ(TryParseAny(c.text, value), c.ok) << "'" << c.text << "'";
        EXPECT_DOUBLE_EQ(value, c.value) << "'" << c.text << "'";
    }
    // The strict decimal form is wider than the strict integer one: it takes group commas and
    // exponents, so '1,5' is 15 and '1e2' is 100, but it refuses parentheses and a trailing sign.
    const RealCase strictCases[] = {
        {"0.25", true, 0.25},
        {" -1.5 ", true, -1.5},
        {"1,5", true, 15},
        {"1e2", true, 100},
        {"(0.5)", false, 0},
        {"5-", false, 0},
        {"\xC2\xA4"
         "5",
         false, 0},
    };
    for (const RealCase& c : strictCases) {
        double value = -99;
        EXPECT_EQ(TryParseStrictDecimal(c.text, value), c.ok) << "'" << c.text << "'";
        EXPECT_DOUBLE_EQ(value, c.value) << "'" << c.text << "'";
    }
}

TEST(NumberSyntaxTest, BoolIgnoresLetterCaseAndBlanks) {
    bool value = false;
    EXPECT_TRUE(TryParseBool(" TRUE ", value));
    EXPECT_TRUE(value);
    EXPECT_TRUE(TryParseBool("false", value));
    EXPECT_FALSE(value);
    // Other words and numbers are no bools, not even '1'.
    EXPECT_FALSE(TryParseBool("yes", value));
    EXPECT_FALSE(TryParseBool("1", value));
}

} // namespace
