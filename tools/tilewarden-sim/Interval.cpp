#include "Interval.h"

#include <algorithm>
#include <cmath>

namespace Sim {

Interval Wilson(int successes, int trials, double z) {
    if (trials <= 0) {
        return {0.0, 0.0, 1.0};
    }
    const double n = trials;
    const double p = std::clamp(successes / n, 0.0, 1.0);
    const double z2 = z * z;
    const double denominator = 1.0 + z2 / n;
    const double centre = (p + z2 / (2.0 * n)) / denominator;
    const double half = z / denominator * std::sqrt(p * (1.0 - p) / n + z2 / (4.0 * n * n));
    // At 0 and at every trial won the bound equals the rate; rounding must not leave it a hair inside.
    return {p, std::clamp(centre - half, 0.0, p), std::clamp(centre + half, p, 1.0)};
}

} // namespace Sim
