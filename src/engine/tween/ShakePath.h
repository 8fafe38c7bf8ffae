#pragma once

#include "engine/core/math/Vector3.h"

#include <functional>
#include <vector>

namespace Engine {

/// The offset path of a shake: straight moves between random points around the start, from the start
/// and back to it. The points are drawn once, when the path is made.
class ShakePath {
public:
    /// Draws a float in [min, max].
    using RandomRange = std::function<float(float min, float max)>;

    /// `points` turning points (at least 2) within `strength` on each axis. `randomness` in degrees
    /// (0-180): 0 swings strictly back and forth, 180 points anywhere. With `fadeOut` the swings shrink
    /// to nothing by the end.
    ShakePath(Vector3 strength, int points, float randomness, bool fadeOut, const RandomRange& random);

    /// The offset at normalized time t in [0, 1]; zero at both ends.
    Vector3 OffsetAt(float t) const;

    const std::vector<Vector3>& Points() const { return points_; }

private:
    std::vector<Vector3> points_; ///< From the start (zero) through the turning points back to zero.
};

} // namespace Engine
