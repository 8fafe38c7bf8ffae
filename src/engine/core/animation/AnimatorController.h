#pragma once

#include "engine/core/animation/AnimationClip.h"
#include "engine/core/animation/AnimatorControllerParameter.h"
#include "engine/core/animation/AnimatorState.h"
#include "engine/core/animation/AnimatorStateTransition.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A designer-made state machine shared by every animator that uses it: parameters, states with their
/// clips, transitions from states and from any state, and the state entered first.
class AnimatorController {
public:
    explicit AnimatorController(std::string name = {}) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }

    AnimatorControllerParameter& AddParameter(std::string name, AnimatorControllerParameterType type);
    const std::vector<AnimatorControllerParameter>& parameters() const { return parameters_; }
    const AnimatorControllerParameter* FindParameter(std::string_view name) const;

    /// The first state added becomes the default state.
    AnimatorState& AddState(std::string name, std::shared_ptr<AnimationClip> clip = {});
    AnimatorState* FindState(std::string_view name);
    const AnimatorState* FindState(std::string_view name) const;
    const std::vector<std::unique_ptr<AnimatorState>>& states() const { return states_; }

    const std::string& defaultState() const { return defaultState_; }
    void SetDefaultState(std::string name) { defaultState_ = std::move(name); }

    /// Checked before the current state's own transitions, every frame.
    AnimatorStateTransition& AddAnyStateTransition(std::string destination);
    const std::vector<AnimatorStateTransition>& anyStateTransitions() const { return anyState_; }

    /// Every clip used by a state, each once, in state order.
    std::vector<std::shared_ptr<AnimationClip>> animationClips() const;

private:
    std::string name_;
    std::vector<AnimatorControllerParameter> parameters_;
    std::vector<std::unique_ptr<AnimatorState>> states_;
    std::vector<AnimatorStateTransition> anyState_;
    std::string defaultState_;
};

} // namespace Engine
