/*
 * Checks the text forms of dates and time spans. FormatInvariantDateTime writes one fixed form,
 * while ParseInvariantDateTime accepts several and gives an empty optional for text it cannot read
 * in full. The last test covers the conversion between spans and fractional days.
 */
#include "reactive/InvariantDateTime.h"

#include "reactive/TimeSpanDays.h"

#include <chrono>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

using namespace Game::Reactive;
using namespace std::chrono;

TEST(InvariantDateTimeTest, WritesMonthFirstWithTwoDigitFieldsAndFourDigitYear) {
    EXPECT_EQ(FormatInvariantDateTime(sys_days{2024y / 3 / 7} + 14h + 5min + 9s), "03/07/2024 14:05:09");
    EXPECT_EQ(FormatInvariantDateTime(sys_days{1y / 1 / 1}), "01/01/0001 00:00:00");
    EXPECT_EQ(FormatInvariantDateTime(sys_days{1999y / 12 / 31} + 23h + 59min + 59s), "12/31/1999 23:59:59");
}

TEST(InvariantDateTimeTest, ReadsTheInvariantFormsWithWhiteSpaceAnywhere) {
    const DateTime march7 = sys_days{2024y / 3 / 7};
    // A fraction of a second is dropped, the year 24 means 2024, 12:00 AM is midnight, and a time
    // without a date falls on the first day of year 1. Values out of range are refused and not
    // carried over: February 30 does not become March 1.
    const struct {
        const char* text;
        std::optional<DateTime> expected;
    } cases[] = {
        {"03/07/2024 14:05:09", march7 + 14h + 5min + 9s},
        {"3/7/2024", march7},
        {"  3 / 7 / 2024   2:05 PM ", march7 + 14h + 5min},
        {"2024-03-07T14:05:09.1234567", march7 + 14h + 5min + 9s},
        {"2024/3/7 12:00 AM", march7},
        {"3/7/24", march7},
        {"14:05", sys_days{1y / 1 / 1} + 14h + 5min},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"02/30/2024", std::nullopt},
        {"13/01/2024", std::nullopt},
        {"03/07/2024 24:00:00", std::nullopt},
        {"03/07/2024 13:00 PM", std::nullopt},
        {"03/07/2024 14:05:09Z", std::nullopt},
        {"yesterday", std::nullopt},
        {"03/07/2024 x", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseInvariantDateTime(c.text), c.expected) << '"' << c.text << '"';
    }
}

TEST(InvariantDateTimeTest, WrittenTextReadsBack) {
    // The text ends at whole seconds, so a value with a fraction could not come back equal.
    const DateTime value = sys_days{1987y / 11 / 30} + 7h + 8min + 9s;
    EXPECT_EQ(ParseInvariantDateTime(FormatInvariantDateTime(value)), value);
}

TEST(TimeSpanDaysTest, ConvertsDaysAndWritesTheConstantText) {
    EXPECT_EQ(TotalDays(duration_cast<TimeSpan>(36h)), 1.5);
    EXPECT_EQ(TimeSpanFromDays(1.5), duration_cast<TimeSpan>(36h));
    // 1/86400 has no exact binary form. Rounding to the millisecond is what makes the result
    // exactly one second.
    EXPECT_EQ(TimeSpanFromDays(1.0 / 86400.0), duration_cast<TimeSpan>(1s)) << "rounded to the millisecond";
    EXPECT_EQ(FormatTimeSpan(duration_cast<TimeSpan>(36h)), "1.12:00:00");
    // 5 min + 1500 ms is 5 min 1.5 s: the sign leads, the day part is left out, and the fraction
    // has seven digits.
    EXPECT_EQ(FormatTimeSpan(duration_cast<TimeSpan>(-(5min + 1500ms))), "-00:05:01.5000000");
    EXPECT_EQ(FormatTimeSpan(TimeSpan::zero()), "00:00:00");
    // A number of days too large for the type is held at the maximum, where a plain conversion
    // would overflow.
    EXPECT_EQ(TimeSpanFromDays(1e300), TimeSpan::max());
}

} // namespace
