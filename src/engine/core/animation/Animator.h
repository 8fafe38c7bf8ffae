#pragma once

#include "engine/core/Component.h"
#include "engine/core/animation/AnimationClip.h"
#include "engine/core/animation/AnimatorController.h"

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Runs an animator controller for its object: holds the parameter values, the current state and its
/// time, switches states when a transition's conditions hold (consuming the triggers they test), and fires
/// the current clip's events as playback passes them: once per loop of the clip, sooner when the state
/// plays faster. It advances with game time in the per-frame update.
class Animator : public Component {
public:
    const std::shared_ptr<AnimatorController>& runtimeAnimatorController() const { return controller_; }
    /// Resets the parameters to the controller's defaults and enters its default state.
    void SetController(std::shared_ptr<AnimatorController> controller);

    /// Multiplies the speed of every state.
    float speed() const { return speed_; }
    void SetSpeed(float value) { speed_ = value < 0.0f ? 0.0f : value; }

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value);
    bool GetBool(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    int GetInteger(std::string_view name) const;
    /// True while a trigger is set and not yet consumed.
    bool IsTriggerSet(std::string_view name) const;
    bool HasParameter(std::string_view name) const { return Find(name) != nullptr; }

    /// Jumps to a state at `normalizedTime` (0 = its start). Unknown names are logged and ignored.
    void Play(std::string_view stateName, float normalizedTime = 0.0f);

    /// The current state, or nullptr without a controller.
    const AnimatorState* currentState() const { return state_; }
    bool IsInState(std::string_view name) const { return state_ != nullptr && state_->name == name; }
    /// Time in the current state divided by its clip length (above 1 after the first loop).
    float normalizedTime() const;
    /// Seconds of clip time played in the current state.
    float stateTime() const { return stateTime_; }
    /// The current state's clip, or nullptr.
    std::shared_ptr<AnimationClip> currentClip() const { return state_ ? state_->clip : nullptr; }
    /// The speed the current state plays at: its own speed, its speed parameter and the animator speed.
    float CurrentStateSpeed() const;

    /// Runs transitions and advances the current state by `deltaTime` seconds; the frame update calls it
    /// with the frame's game time.
    void Advance(float deltaTime);

protected:
    void Update() override;

private:
    /// A parameter's value; its name is the controller's parameter at the same index.
    struct Parameter {
        AnimatorControllerParameterType type;
        float floatValue = 0.0f;
        int intValue = 0;
        bool boolValue = false;
    };

    Parameter* Find(std::string_view name);
    const Parameter* Find(std::string_view name) const;
    /// The parameter of that name and type, or nullptr with a warning logged once per name.
    Parameter* Require(std::string_view name, AnimatorControllerParameterType type);
    void Warn(std::string_view name, std::string_view problem) const;

    bool ConditionsHold(const AnimatorStateTransition& transition) const;
    bool CanTake(const AnimatorStateTransition& transition, bool fromAnyState) const;
    void Take(const AnimatorStateTransition& transition);
    /// Takes the first transition that can be taken; returns whether one was.
    bool RunTransitions();
    void Enter(const AnimatorState& state, float clipTime);
    void FireEvents(float from, float to, bool includeFrom);

    std::shared_ptr<AnimatorController> controller_;
    /// The values, in the order of the controller's parameters when it was set (the names stay in the
    /// shared controller, so a frame reads one small block per animator).
    std::vector<Parameter> parameters_;
    const AnimatorState* state_ = nullptr;
    float stateTime_ = 0.0f;
    bool justEntered_ = false;
    float speed_ = 1.0f;
    mutable std::set<std::string, std::less<>> warned_;
};

} // namespace Engine
