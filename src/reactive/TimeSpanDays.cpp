#include "reactive/TimeSpanDays.h"

#include <cmath>
#include <fmt/format.h>
#include <limits>

namespace Game::Reactive {

namespace {

constexpr double MillisecondsPerDay = 86'400'000.0;
constexpr std::int64_t TicksPerMillisecond = 10'000;
constexpr std::int64_t TicksPerSecond = 10'000'000;
constexpr std::int64_t TicksPerDay = 86'400 * TicksPerSecond;

} // namespace

double TotalDays(TimeSpan span) {
    return static_cast<double>(span.count()) / static_cast<double>(TicksPerDay);
}

TimeSpan TimeSpanFromDays(double days) {
    const double milliseconds = std::round(days * MillisecondsPerDay);
    constexpr double limit =
        static_cast<double>(std::numeric_limits<std::int64_t>::max() / TicksPerMillisecond);
    if (!(std::fabs(milliseconds) < limit)) {
        // NaN and spans beyond the tick range have no span; the longest one stands for them.
        return milliseconds < 0 ? TimeSpan::min() : TimeSpan::max();
    }
    return TimeSpan{static_cast<std::int64_t>(milliseconds) * TicksPerMillisecond};
}

std::string FormatTimeSpan(TimeSpan span) {
    const bool negative = span.count() < 0;
    // The magnitude of the lowest tick count does not fit in int64, so work in unsigned ticks.
    const std::uint64_t ticks =
        negative ? 0ULL - static_cast<std::uint64_t>(span.count()) : static_cast<std::uint64_t>(span.count());
    const std::uint64_t wholeDays = ticks / TicksPerDay;
    const std::uint64_t hours = ticks / (3600 * TicksPerSecond) % 24;
    const std::uint64_t minutes = ticks / (60 * TicksPerSecond) % 60;
    const std::uint64_t seconds = ticks / TicksPerSecond % 60;
    const std::uint64_t fraction = ticks % TicksPerSecond;

    std::string text = negative ? "-" : "";
    if (wholeDays > 0) {
        text += fmt::format("{0}.", wholeDays);
    }
    text += fmt::format("{0:02}:{1:02}:{2:02}", hours, minutes, seconds);
    if (fraction > 0) {
        text += fmt::format(".{0:07}", fraction);
    }
    return text;
}

} // namespace Game::Reactive
