#pragma once

#include "engine/core/math/Vector3.h"

namespace Engine {

/// The offset path of a punch: a push by the full punch vector that swings back and forth around the
/// start with shrinking swings, ending exactly on the start.
class PunchMotion {
public:
    /// `swings` half-swings in all (at least 2); `elasticity` in [0, 1] is how far the backward swings go
    /// past the start compared with the forward ones.
    PunchMotion(Vector3 punch, int swings, float elasticity);

    /// Number of half-swings for `vibrato` swings per second over `duration` seconds.
    static int SwingCount(int vibrato, float duration);

    /// The offset at normalized time t in [0, 1]; zero at both ends.
    Vector3 OffsetAt(float t) const;

private:
    Vector3 punch_;
    int swings_;
    float elasticity_;
};

} // namespace Engine
