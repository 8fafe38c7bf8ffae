/*
 * Runs a state machine over a shared AnimatorController, which supplies states, transitions and
 * parameter declarations, while this object keeps the parameter values, the current state and the
 * time in it. Setters store values; nothing moves until Advance, which takes at most one
 * transition, then advances the clip time and fires the events passed. Play and transitions both
 * go through Enter, whose justEntered_ flag makes the next Advance include events at the entry
 * time. Handlers may change the state or destroy the animator, so all bookkeeping is finished
 * before they run.
 */
#include "engine/core/animation/Animator.h"

#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/core/animation/AnimationEventWindow.h"
#include "engine/platform/PlatformLog.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace Engine {
namespace {

std::string_view TypeName(AnimatorControllerParameterType type) {
    switch (type) {
    case AnimatorControllerParameterType::Float:
        return "float";
    case AnimatorControllerParameterType::Int:
        return "int";
    case AnimatorControllerParameterType::Bool:
        return "bool";
    case AnimatorControllerParameterType::Trigger:
        return "trigger";
    }
    return "?";
}

} // namespace

void Animator::SetController(std::shared_ptr<AnimatorController> controller) {
    controller_ = std::move(controller);
    parameters_.clear();
    // state_ is a raw pointer obtained from the previous controller, so it must not outlast the
    // switch.
    state_ = nullptr;
    stateTime_ = 0.0f;
    if (!controller_) {
        return;
    }
    for (const auto& p : controller_->parameters()) {
        // Values are stored in the order of the declarations, because Find pairs the two lists by
        // index.
        parameters_.push_back({p.type, p.defaultFloat, p.defaultInt, p.defaultBool});
    }
    // Without a default state, state_ stays null and Advance does nothing until Play enters a
    // state.
    if (const AnimatorState* first = controller_->FindState(controller_->defaultState())) {
        Enter(*first, 0.0f);
    }
}

Animator::Parameter* Animator::Find(std::string_view name) {
    if (!controller_) {
        return nullptr;
    }
    // Parameters added to the controller after it was set have no value here.
    const auto& declared = controller_->parameters();
    const std::size_t count = std::min(parameters_.size(), declared.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (declared[i].name == name) {
            return &parameters_[i];
        }
    }
    return nullptr;
}

const Animator::Parameter* Animator::Find(std::string_view name) const {
    // The other overload changes nothing itself, so casting const away only serves to share the
    // search.
    return const_cast<Animator*>(this)->Find(name);
}

void Animator::Warn(std::string_view name, std::string_view problem) const {
    // The key joins name and problem, so each pairing is logged once per animator even if a setter
    // is called every frame. SetController does not reset this memory.
    const std::string key = fmt::format("{0}|{1}", name, problem);
    if (warned_.insert(key).second) {
        PlatformLog::ClassMessage(LogType::Warning, "Animator",
                                  fmt::format("Parameter '{0}' {1} ('{2}').", name, problem, this->name()));
    }
}

// Finds a parameter for writing. Bool and Trigger stand in for each other because both live in
// boolValue; with other mismatches, or an unknown name, the setter warns and changes nothing.
Animator::Parameter* Animator::Require(std::string_view name, AnimatorControllerParameterType type) {
    Parameter* p = Find(name);
    if (p == nullptr) {
        Warn(name, "does not exist");
        return nullptr;
    }
    const bool boolLike =
        type == AnimatorControllerParameterType::Bool || type == AnimatorControllerParameterType::Trigger;
    const bool pBoolLike = p->type == AnimatorControllerParameterType::Bool ||
                           p->type == AnimatorControllerParameterType::Trigger;
    if (p->type != type && !(boolLike && pBoolLike)) {
        Warn(name, fmt::format("is a {0}, not a {1}", TypeName(p->type), TypeName(type)));
        return nullptr;
    }
    return p;
}

void Animator::SetTrigger(std::string_view name) {
    if (Parameter* p = Require(name, AnimatorControllerParameterType::Trigger)) {
        // Stays set until a transition that names it is taken or ResetTrigger clears it, so a
        // trigger set between two updates is not lost.
        p->boolValue = true;
    }
}

void Animator::ResetTrigger(std::string_view name) {
    if (Parameter* p = Require(name, AnimatorControllerParameterType::Trigger)) {
        p->boolValue = false;
    }
}

void Animator::SetBool(std::string_view name, bool value) {
    if (Parameter* p = Require(name, AnimatorControllerParameterType::Bool)) {
        p->boolValue = value;
    }
}

void Animator::SetFloat(std::string_view name, float value) {
    if (Parameter* p = Require(name, AnimatorControllerParameterType::Float)) {
        p->floatValue = value;
    }
}

void Animator::SetInteger(std::string_view name, int value) {
    if (Parameter* p = Require(name, AnimatorControllerParameterType::Int)) {
        p->intValue = value;
    }
}

bool Animator::GetBool(std::string_view name) const {
    // The getters use Find rather than Require: an unknown name yields false or 0 without a
    // warning.
    const Parameter* p = Find(name);
    return p != nullptr && p->boolValue;
}

float Animator::GetFloat(std::string_view name) const {
    const Parameter* p = Find(name);
    return p != nullptr ? p->floatValue : 0.0f;
}

int Animator::GetInteger(std::string_view name) const {
    const Parameter* p = Find(name);
    return p != nullptr ? p->intValue : 0;
}

bool Animator::IsTriggerSet(std::string_view name) const {
    const Parameter* p = Find(name);
    return p != nullptr && p->type == AnimatorControllerParameterType::Trigger && p->boolValue;
}

void Animator::Play(std::string_view stateName, float normalizedTime) {
    const AnimatorState* state = controller_ ? controller_->FindState(stateName) : nullptr;
    if (state == nullptr) {
        PlatformLog::ClassMessage(
            LogType::Warning, "Animator",
            fmt::format("Animator.Play: state '{0}' could not be found ('{1}').", stateName, name()));
        return;
    }
    const float length = state->clip ? state->clip->length : 0.0f;
    // Converts a fraction of the clip to seconds: 0.5 of a 2 second clip enters at 1. Negative
    // fractions count as 0, and a state without a clip starts at 0.
    Enter(*state, std::max(normalizedTime, 0.0f) * length);
}

// Passes 1 while a clip loops: 5 seconds into a 2 second clip is 2.5. A missing clip or one of
// zero length gives 0, which avoids the division.
float Animator::normalizedTime() const {
    const float length = state_ && state_->clip ? state_->clip->length : 0.0f;
    return length > 0.0f ? stateTime_ / length : 0.0f;
}

float Animator::CurrentStateSpeed() const {
    if (state_ == nullptr) {
        return 0.0f;
    }
    float multiplier = 1.0f;
    if (!state_->speedParameter.empty()) {
        const Parameter* p = Find(state_->speedParameter);
        // A missing or non-float parameter counts as 1, so the state plays at its own speed
        // instead of freezing.
        multiplier = p != nullptr && p->type == AnimatorControllerParameterType::Float ? p->floatValue : 1.0f;
    }
    // Clamped at 0, so negative factors halt the clip rather than play it backwards. State speed
    // 1.5, parameter 2 and animator speed 1 give 3, and a step of 0.1 seconds advances the clip by
    // 0.3.
    return std::max(state_->speed * multiplier * speed_, 0.0f);
}

bool Animator::ConditionsHold(const AnimatorStateTransition& transition) const {
    // All conditions must hold, and one on an undeclared parameter fails. An empty list holds,
    // which lets a transition with only an exit time pass.
    for (const auto& condition : transition.conditions) {
        const Parameter* p = Find(condition.parameter);
        if (p == nullptr) {
            return false;
        }
        const float value =
            p->type == AnimatorControllerParameterType::Int ? static_cast<float>(p->intValue) : p->floatValue;
        bool holds = false;
        switch (condition.mode) {
        case AnimatorConditionMode::If:
            holds = p->boolValue;
            break;
        case AnimatorConditionMode::IfNot:
            holds = !p->boolValue;
            break;
        case AnimatorConditionMode::Greater:
            holds = value > condition.threshold;
            break;
        case AnimatorConditionMode::Less:
            holds = value < condition.threshold;
            break;
        case AnimatorConditionMode::Equals:
            holds = value == condition.threshold;
            break;
        case AnimatorConditionMode::NotEqual:
            holds = value != condition.threshold;
            break;
        }
        if (!holds) {
            return false;
        }
    }
    return true;
}

bool Animator::CanTake(const AnimatorStateTransition& transition, bool fromAnyState) const {
    // Without this test, a lasting condition such as a bool would re-enter the same state on every
    // Advance and keep it at its start.
    if (fromAnyState && !transition.canTransitionToSelf && state_ != nullptr &&
        state_->name == transition.destination) {
        return false;
    }
    if (transition.hasExitTime && normalizedTime() < transition.exitTime) {
        return false;
    }
    // A transition with neither conditions nor exit time would be taken every frame.
    if (transition.conditions.empty() && !transition.hasExitTime) {
        return false;
    }
    return ConditionsHold(transition);
}

void Animator::Take(const AnimatorStateTransition& transition) {
    const AnimatorState* next = controller_->FindState(transition.destination);
    if (next == nullptr) {
        Warn(transition.destination, "names no state as a transition's destination");
        return;
    }
    // Only triggers are used up; bools and numbers keep their values. This happens after the
    // destination is known to exist, so a transition that leads nowhere leaves its triggers set.
    for (const auto& condition : transition.conditions) {
        Parameter* p = Find(condition.parameter);
        if (p != nullptr && p->type == AnimatorControllerParameterType::Trigger) {
            p->boolValue = false;
        }
    }
    Enter(*next, 0.0f);
}

// Transitions from any state come before the state's own, and within each list the first that can
// be taken wins. Returning right after Take limits a call to one change, so going from A through B
// to C needs two calls, and the loop never continues over the list of a state already left.
bool Animator::RunTransitions() {
    for (const auto& transition : controller_->anyStateTransitions()) {
        if (CanTake(transition, true)) {
            Take(transition);
            return true;
        }
    }
    if (state_ == nullptr) {
        return false;
    }
    for (const auto& transition : state_->transitions) {
        if (CanTake(transition, false)) {
            Take(transition);
            return true;
        }
    }
    return false;
}

void Animator::Enter(const AnimatorState& state, float clipTime) {
    state_ = &state;
    stateTime_ = clipTime;
    justEntered_ = true;
}

void Animator::Update() {
    Advance(Time::deltaTime());
}

void Animator::Advance(float deltaTime) {
    if (!controller_ || state_ == nullptr) {
        return;
    }
    // Transitions run before time moves, so the whole step, at the new state's speed, goes to the
    // state just entered.
    RunTransitions();
    const AnimatorState* playing = state_;
    const float from = stateTime_;
    float to = from + std::max(deltaTime, 0.0f) * CurrentStateSpeed();
    const std::shared_ptr<AnimationClip>& clip = playing->clip;
    // A clip that does not loop holds at its end: the state remains current, with normalizedTime()
    // at 1, until a transition or Play leaves it.
    if (clip && !clip->loop) {
        to = std::min(to, clip->length);
    }
    // Stored before the events fire. A handler may call Play, and writing the time or the flag
    // afterwards would undo that entry.
    stateTime_ = to;
    const bool includeFrom = justEntered_;
    justEntered_ = false;
    if (clip && (to > from || includeFrom)) {
        FireEvents(from, to, includeFrom);
    }
}

void Animator::FireEvents(float from, float to, bool includeFrom) {
    const std::shared_ptr<AnimationClip> clip = state_->clip; // a handler may change the state
    const AnimatorState* playing = state_;
    const Ref<Animator> self(this);
    // self is tested before state_ is read, because the animator may be gone by then. Once the
    // state differs, the remaining events of the old clip are dropped.
    FireAnimationEvents(gameObject(), *clip, from, to, includeFrom,
                        [&] { return static_cast<bool>(self) && state_ == playing; });
}

} // namespace Engine
