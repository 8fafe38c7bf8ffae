#pragma once

#include "engine/audio/IAudioBackend.h"

#include <map>
#include <string>
#include <vector>

namespace AudioTests {

/// A silent backend that remembers what it was asked to do.
class RecordingAudioBackend final : public Engine::IAudioBackend {
public:
    std::string_view Describe() const override { return "recording"; }
    void Start(int voiceId, const std::shared_ptr<const Engine::AudioClip>& clip, bool,
               float volume) override {
        started.push_back(clip->name());
        volumes[voiceId] = volume;
    }
    void Stop(int voiceId) override { stopped.push_back(voiceId); }
    void SetVolume(int voiceId, float volume) override { volumes[voiceId] = volume; }

    std::vector<std::string> started;
    std::vector<int> stopped;
    std::map<int, float> volumes;
};

} // namespace AudioTests
