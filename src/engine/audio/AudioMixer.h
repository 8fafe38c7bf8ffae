#pragma once

#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioMixerSnapshot.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A mixer: a tree of groups under "Master" and the snapshots that set their volumes. A transition blends
/// the target snapshots by weight (a weighted mean of their volumes per group) and moves every group's
/// volume linearly from where it is now to that blend over the given time. Time comes from Update, which the
/// audio system calls every frame with the unscaled frame time, so pausing the game does not hold a fade.
class AudioMixer {
public:
    explicit AudioMixer(std::string name = "Mixer");
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    const std::string& name() const { return name_; }

    const std::shared_ptr<AudioMixerGroup>& master() const { return groups_.front(); }
    /// Adds a group under `parent` (under "Master" when none). A name already used returns that group.
    std::shared_ptr<AudioMixerGroup> AddGroup(std::string_view name,
                                              std::shared_ptr<AudioMixerGroup> parent = {});
    std::shared_ptr<AudioMixerGroup> FindGroup(std::string_view name) const;
    const std::vector<std::shared_ptr<AudioMixerGroup>>& groups() const { return groups_; }

    /// A name already used returns that snapshot.
    AudioMixerSnapshot& AddSnapshot(std::string_view name);
    AudioMixerSnapshot* FindSnapshot(std::string_view name) const;

    /// Starts a transition to the weighted blend of `snapshots`. Both spans must have the same length;
    /// negative weights count as 0; when all weights are 0 nothing changes. A time of 0 or less applies the
    /// blend at once.
    void TransitionToSnapshots(std::span<AudioMixerSnapshot* const> snapshots, std::span<const float> weights,
                               float timeToReach);

    /// Advances the running transition.
    void Update(float unscaledDeltaTime);

    bool isTransitioning() const {
        return transitionDuration_ > 0.0f && transitionTime_ < transitionDuration_;
    }

private:
    void Apply(float progress);

    std::string name_;
    std::vector<std::shared_ptr<AudioMixerGroup>> groups_;
    std::vector<std::unique_ptr<AudioMixerSnapshot>> snapshots_;
    std::vector<float> from_;   ///< Group volumes when the transition started, by group index.
    std::vector<float> target_; ///< Blended volumes the transition moves to, by group index.
    float transitionTime_ = 0.0f;
    float transitionDuration_ = 0.0f;
};

} // namespace Engine
