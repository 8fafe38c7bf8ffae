/*
 * Keeps the groups and snapshots of a mixer and fades group volumes between blends.
 * TransitionToSnapshots records the start and target volume of each group, and Update then
 * advances the time and lets Apply set the volumes in between. The recorded lists match groups_ by
 * index, which works because groups are only ever appended.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/core/math/Mathf.h"
#include "engine/platform/PlatformLog.h"

#include <algorithm>

namespace Engine {

void AudioMixerSnapshot::TransitionTo(float timeToReach) {
    AudioMixerSnapshot* const self[] = {this};
    const float weight[] = {1.0f};
    mixer_->TransitionToSnapshots(self, weight, timeToReach);
}

AudioMixer::AudioMixer(std::string name) : name_(std::move(name)) {
    // Has to be the first group, as master() returns the front of the list.
    groups_.push_back(std::make_shared<AudioMixerGroup>("Master", nullptr));
}

std::shared_ptr<AudioMixerGroup> AudioMixer::AddGroup(std::string_view name,
                                                      std::shared_ptr<AudioMixerGroup> parent) {
    // For an existing name the given parent is ignored.
    if (auto existing = FindGroup(name)) {
        return existing;
    }
    auto group = std::make_shared<AudioMixerGroup>(std::string(name), parent ? std::move(parent) : master());
    groups_.push_back(group);
    return group;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::FindGroup(std::string_view name) const {
    const auto it =
        std::find_if(groups_.begin(), groups_.end(), [&](const auto& g) { return g->name() == name; });
    return it == groups_.end() ? nullptr : *it;
}

AudioMixerSnapshot& AudioMixer::AddSnapshot(std::string_view name) {
    if (auto* existing = FindSnapshot(name)) {
        return *existing;
    }
    // Each snapshot is allocated on its own, so references handed out stay valid when the vector
    // grows.
    snapshots_.push_back(std::make_unique<AudioMixerSnapshot>(*this, std::string(name)));
    return *snapshots_.back();
}

AudioMixerSnapshot* AudioMixer::FindSnapshot(std::string_view name) const {
    const auto it =
        std::find_if(snapshots_.begin(), snapshots_.end(), [&](const auto& s) { return s->name() == name; });
    return it == snapshots_.end() ? nullptr : it->get();
}

void AudioMixer::TransitionToSnapshots(std::span<AudioMixerSnapshot* const> snapshots,
                                       std::span<const float> weights, float timeToReach) {
    if (snapshots.size() != weights.size()) {
        PlatformLog::ClassMessage(LogType::Error, "AudioMixer",
                                  "TransitionToSnapshots: snapshots and weights differ in length");
        return;
    }
    float totalWeight = 0.0f;
    for (std::size_t i = 0; i < snapshots.size(); ++i) {
        if (snapshots[i] != nullptr && weights[i] > 0.0f) {
            totalWeight += weights[i];
        }
    }
    // Avoids a division by zero below and leaves a running transition as it is.
    if (totalWeight <= 0.0f) {
        return;
    }
    from_.clear();
    target_.clear();
    for (const auto& group : groups_) {
        float blended = 0.0f;
        for (std::size_t i = 0; i < snapshots.size(); ++i) {
            if (snapshots[i] != nullptr && weights[i] > 0.0f) {
                // Volumes 1 and 0.5 with weights 1 and 3 sum to 2.5, and divided by 4 give 0.625.
                blended += snapshots[i]->Volume(group->name()) * weights[i];
            }
        }
        // Starts from the present volume, so a fade that interrupts another does not jump.
        from_.push_back(group->volume());
        target_.push_back(blended / totalWeight);
    }
    transitionTime_ = 0.0f;
    transitionDuration_ = std::max(timeToReach, 0.0f);
    // With no duration, Update would do nothing, so the end state is set here.
    Apply(transitionDuration_ > 0.0f ? 0.0f : 1.0f);
}

void AudioMixer::Update(float unscaledDeltaTime) {
    if (!isTransitioning()) {
        return;
    }
    // The cap makes the last step land exactly on the target: 1.9 s plus 0.5 s of a 2 s fade
    // becomes 2 s, progress 1.
    transitionTime_ = std::min(transitionTime_ + std::max(unscaledDeltaTime, 0.0f), transitionDuration_);
    Apply(transitionTime_ / transitionDuration_);
}

void AudioMixer::Apply(float progress) {
    // Groups added after the transition started are not part of it.
    const std::size_t count = std::min(groups_.size(), target_.size());
    for (std::size_t i = 0; i < count; ++i) {
        groups_[i]->SetVolume(Mathf::LerpUnclamped(from_[i], target_[i], progress));
    }
}

} // namespace Engine
