#pragma once

#include "engine/core/animation/AnimationClip.h"
#include "engine/core/animation/AnimatorStateTransition.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

/// A state of an animator controller: the clip it plays, how fast, and where it can go next.
struct AnimatorState {
    std::string name;
    std::shared_ptr<AnimationClip> clip; ///< May be empty: the state then only waits for a transition.
    float speed = 1.0f;
    std::string speedParameter; ///< Name of a float parameter that multiplies the speed; empty for none.
    std::vector<AnimatorStateTransition> transitions;

    AnimatorStateTransition& AddTransition(std::string destination) {
        transitions.push_back({});
        transitions.back().destination = std::move(destination);
        return transitions.back();
    }
};

} // namespace Engine
