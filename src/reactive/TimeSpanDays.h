#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace Game::Reactive {

/// A span of time in ticks of 100 ns, the resolution the game's time spans have.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

/// The span's length in days.
double TotalDays(TimeSpan span);

/// A span of `days` days, rounded to the nearest millisecond.
TimeSpan TimeSpanFromDays(double days);

/// The constant text of a span: "[-][d.]hh:mm:ss[.fffffff]" ("1.12:00:00" for 36 hours).
std::string FormatTimeSpan(TimeSpan span);

} // namespace Game::Reactive
