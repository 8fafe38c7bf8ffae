#pragma once

#include "engine/core/Component.h"
#include "engine/core/animation/AnimationClip.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Engine {

/// Plays clips by name without a state machine (effect objects, window show and hide animations): one
/// clip at a time, with game time, firing the clip's events like the animator does. A clip that does not
/// loop stops at its end.
class Animation : public Component {
public:
    /// The clip Play() without a name plays; the first clip added when none was set.
    std::shared_ptr<AnimationClip> clip;
    bool playAutomatically = false;

    void AddClip(std::shared_ptr<AnimationClip> added);
    const std::vector<std::shared_ptr<AnimationClip>>& clips() const { return clips_; }
    /// The clip of that name, or nullptr.
    std::shared_ptr<AnimationClip> GetClip(std::string_view name) const;

    /// Starts the default clip from its beginning; false without one.
    bool Play();
    /// Starts the named clip from its beginning; false (nothing changes) when there is none of that name.
    bool Play(std::string_view name);
    void Stop();
    bool isPlaying() const { return playing_ != nullptr; }
    bool IsPlaying(std::string_view name) const { return playing_ != nullptr && playing_->name == name; }
    /// Seconds into the playing clip.
    float time() const { return time_; }

    /// Advances the playing clip by `deltaTime` seconds; the frame update calls it with game time.
    void Advance(float deltaTime);

protected:
    void OnEnable() override;
    void Update() override;

private:
    std::vector<std::shared_ptr<AnimationClip>> clips_;
    std::shared_ptr<AnimationClip> playing_;
    float time_ = 0.0f;
    bool justStarted_ = false;
};

} // namespace Engine
