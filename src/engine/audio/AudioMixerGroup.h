#pragma once

#include <memory>
#include <string>

namespace Engine {

/// One output bus of a mixer ("Master", "Sound", "Music"). Its volume is set by the mixer's snapshots; what
/// is heard is its own volume times that of every parent bus.
class AudioMixerGroup {
public:
    AudioMixerGroup(std::string name, std::shared_ptr<AudioMixerGroup> parent)
        : name_(std::move(name)), parent_(std::move(parent)) {}

    const std::string& name() const { return name_; }
    const std::shared_ptr<AudioMixerGroup>& parent() const { return parent_; }

    /// Linear gain 0..1 of this bus alone.
    float volume() const { return volume_; }
    void SetVolume(float volume) { volume_ = volume; }

    /// Own volume times the parents' volumes.
    float EffectiveVolume() const { return parent_ ? volume_ * parent_->EffectiveVolume() : volume_; }

private:
    std::string name_;
    std::shared_ptr<AudioMixerGroup> parent_;
    float volume_ = 1.0f;
};

} // namespace Engine
