#pragma once

#include <string>
#include <vector>

namespace Engine {

/// A sound in memory: mono PCM samples in [-1, 1] at a fixed sample rate. Clips are immutable once made and
/// shared by every source that plays them.
class AudioClip {
public:
    AudioClip(std::string name, int sampleRate, std::vector<float> samples);

    const std::string& name() const { return name_; }
    /// Samples per second.
    int frequency() const { return sampleRate_; }
    int samples() const { return static_cast<int>(data_.size()); }
    /// Seconds; 0 for an empty clip.
    float length() const;
    const std::vector<float>& data() const { return data_; }

private:
    std::string name_;
    int sampleRate_;
    std::vector<float> data_;
};

} // namespace Engine
