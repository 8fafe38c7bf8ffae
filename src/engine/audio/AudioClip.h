#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace Engine {

/// A sound in memory: mono PCM samples in [-1, 1] at a fixed sample rate. Clips are immutable once made and
/// shared by every source that plays them. A clip may be made from a renderer instead of samples: its
/// length is known at once, its samples are made on the first call of data() (a silent run that only
/// keeps the clock of its voices never pays for them).
class AudioClip {
public:
    using Renderer = std::function<std::vector<float>()>;

    AudioClip(std::string name, int sampleRate, std::vector<float> samples);
    /// `render` must return exactly `sampleCount` samples.
    AudioClip(std::string name, int sampleRate, int sampleCount, Renderer render);

    const std::string& name() const { return name_; }
    /// Samples per second.
    int frequency() const { return sampleRate_; }
    int samples() const { return sampleCount_; }
    /// Seconds; 0 for an empty clip.
    float length() const;
    const std::vector<float>& data() const;
    /// Whether the samples exist already.
    bool IsRendered() const;

private:
    std::string name_;
    int sampleRate_;
    int sampleCount_;
    mutable Renderer render_;
    mutable std::once_flag rendered_;
    mutable std::vector<float> data_;
};

} // namespace Engine
