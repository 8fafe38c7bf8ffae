#pragma once

namespace Sim {

/// A share with its confidence interval, all as fractions 0 to 1.
struct Interval {
    double rate = 0.0;
    double low = 0.0;
    double high = 0.0;
};

/// The normal quantile of a two-sided 95 % interval.
inline constexpr double Z95 = 1.959963984540054;

/// The Wilson score interval of `successes` out of `trials`. It stays inside 0..1 and keeps a width at 0
/// and at `trials` successes, where the plain normal interval collapses. No trials gives 0 with the whole
/// range 0..1.
Interval Wilson(int successes, int trials, double z = Z95);

} // namespace Sim
