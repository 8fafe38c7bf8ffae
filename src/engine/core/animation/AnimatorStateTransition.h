#pragma once

#include "engine/core/animation/AnimatorCondition.h"

#include <string>
#include <vector>

namespace Engine {

/// A way out of a state (or out of any state): taken when every condition holds and, with an exit time,
/// once the state's normalized time has reached it. Transitions switch at once; there is no blending.
struct AnimatorStateTransition {
    std::string destination;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;            ///< Normalized time (1 = the end of the first play of the clip).
    bool canTransitionToSelf = false; ///< Any-state transitions only.

    AnimatorStateTransition& When(AnimatorConditionMode mode, std::string parameter, float threshold = 0.0f) {
        conditions.push_back({mode, std::move(parameter), threshold});
        return *this;
    }
    AnimatorStateTransition& AfterExitTime(float normalizedTime) {
        hasExitTime = true;
        exitTime = normalizedTime;
        return *this;
    }
};

} // namespace Engine
