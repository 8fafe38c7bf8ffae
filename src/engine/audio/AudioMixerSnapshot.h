#pragma once

#include <map>
#include <string>
#include <string_view>

namespace Engine {

class AudioMixer;

/// A stored state of a mixer: the volume of each of its groups. Groups a snapshot does not name keep
/// full volume (1) in it.
class AudioMixerSnapshot {
public:
    AudioMixerSnapshot(AudioMixer& mixer, std::string name) : mixer_(&mixer), name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    AudioMixer& audioMixer() const { return *mixer_; }

    void SetVolume(std::string_view group, float volume) { volumes_[std::string(group)] = volume; }
    float Volume(std::string_view group) const {
        const auto it = volumes_.find(group);
        return it == volumes_.end() ? 1.0f : it->second;
    }

    /// Moves the mixer to this snapshot alone over `timeToReach` seconds of unscaled time.
    void TransitionTo(float timeToReach);

private:
    AudioMixer* mixer_;
    std::string name_;
    std::map<std::string, float, std::less<>> volumes_;
};

} // namespace Engine
