/*
 * Holds a sound whose samples are either given or rendered once on demand, with the length known
 * from the start in both cases.
 */
#include "engine/audio/AudioClip.h"

#include <utility>

namespace Engine {

// The count is read before the samples are moved because sampleCount_ is declared before data_;
// swapping those members would break it.
AudioClip::AudioClip(std::string name, int sampleRate, std::vector<float> samples)
    : name_(std::move(name)), sampleRate_(sampleRate > 0 ? sampleRate : 1),
      sampleCount_(static_cast<int>(samples.size())), data_(std::move(samples)) {}

AudioClip::AudioClip(std::string name, int sampleRate, int sampleCount, Renderer render)
    : name_(std::move(name)), sampleRate_(sampleRate > 0 ? sampleRate : 1),
      sampleCount_(sampleCount > 0 ? sampleCount : 0), render_(std::move(render)) {}

float AudioClip::length() const {
    return static_cast<float>(sampleCount_) / static_cast<float>(sampleRate_);
}

const std::vector<float>& AudioClip::data() const {
    std::call_once(rendered_, [this] {
        if (render_) {
            data_ = render_();
            // Keeps the data as long as samples() promised, padding with silence or cutting.
            data_.resize(static_cast<std::size_t>(sampleCount_), 0.0f);
            render_ = nullptr;
        }
    });
    return data_;
}

bool AudioClip::IsRendered() const {
    return !render_;
}

} // namespace Engine
