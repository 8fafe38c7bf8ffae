#include "engine/audio/AudioClip.h"

#include <utility>

namespace Engine {

AudioClip::AudioClip(std::string name, int sampleRate, std::vector<float> samples)
    : name_(std::move(name)), sampleRate_(sampleRate > 0 ? sampleRate : 1), data_(std::move(samples)) {}

float AudioClip::length() const {
    return static_cast<float>(data_.size()) / static_cast<float>(sampleRate_);
}

} // namespace Engine
