/*
 * Builds and searches a state machine description, finding entries by a linear search on their
 * names. Parameters and any-state transitions sit by value in vectors, so a reference returned for
 * one of them dangles once a later addition reallocates. States are held through unique_ptr, so
 * their addresses survive growth. Adding a parameter or state under a name already present updates
 * that entry instead of making a second one.
 */
#include "engine/core/animation/AnimatorController.h"

#include <algorithm>

namespace Engine {

AnimatorControllerParameter& AnimatorController::AddParameter(std::string name,
                                                              AnimatorControllerParameterType type) {
    const auto it =
        std::find_if(parameters_.begin(), parameters_.end(), [&](const auto& p) { return p.name == name; });
    if (it != parameters_.end()) {
        // Only the type changes; the entry keeps its index and any defaults already set on it.
        it->type = type;
        return *it;
    }
    parameters_.push_back({std::move(name), type});
    return parameters_.back();
}

const AnimatorControllerParameter* AnimatorController::FindParameter(std::string_view name) const {
    const auto it =
        std::find_if(parameters_.begin(), parameters_.end(), [&](const auto& p) { return p.name == name; });
    return it == parameters_.end() ? nullptr : &*it;
}

AnimatorState& AnimatorController::AddState(std::string name, std::shared_ptr<AnimationClip> clip) {
    if (AnimatorState* existing = FindState(name)) {
        // Speed and transitions stay as they were, but the clip is replaced even when the new one
        // is empty.
        existing->clip = std::move(clip);
        return *existing;
    }
    // The name has to be copied here, before it is moved into the state below.
    if (states_.empty()) {
        defaultState_ = name;
    }
    auto state = std::make_unique<AnimatorState>();
    state->name = std::move(name);
    state->clip = std::move(clip);
    states_.push_back(std::move(state));
    return *states_.back();
}

AnimatorState* AnimatorController::FindState(std::string_view name) {
    const auto it =
        std::find_if(states_.begin(), states_.end(), [&](const auto& s) { return s->name == name; });
    return it == states_.end() ? nullptr : it->get();
}

const AnimatorState* AnimatorController::FindState(std::string_view name) const {
    // The non-const overload only reads, so casting const away lets one search serve both.
    return const_cast<AnimatorController*>(this)->FindState(name);
}

AnimatorStateTransition& AnimatorController::AddAnyStateTransition(std::string destination) {
    anyState_.push_back({});
    anyState_.back().destination = std::move(destination);
    return anyState_.back();
}

std::vector<std::shared_ptr<AnimationClip>> AnimatorController::animationClips() const {
    std::vector<std::shared_ptr<AnimationClip>> clips;
    for (const auto& state : states_) {
        // Clips compare by pointer, so states using A, none, B, A yield A, B.
        if (state->clip && std::find(clips.begin(), clips.end(), state->clip) == clips.end()) {
            clips.push_back(state->clip);
        }
    }
    return clips;
}

} // namespace Engine
