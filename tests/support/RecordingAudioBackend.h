#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/IAudioBackend.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace AudioTests {

/// A clip of `seconds` at 1000 samples a second, every sample `level`: to the audio system's clock only its
/// length matters.
inline std::shared_ptr<const Engine::AudioClip> TestClip(const std::string& name, float seconds,
                                                         float level = 0.0f) {
    return std::make_shared<const Engine::AudioClip>(
        name, 1000, std::vector<float>(static_cast<std::size_t>(seconds * 1000.0f), level));
}

/// A silent backend that remembers what it was asked to do.
class RecordingAudioBackend final : public Engine::IAudioBackend {
public:
    std::string_view Describe() const override { return "recording"; }
    void Start(int voiceId, const std::shared_ptr<const Engine::AudioClip>& clip, bool,
               float volume) override {
        started.push_back(clip->name());
        clipOf[voiceId] = clip->name();
        volumes[voiceId] = volume;
    }
    void Stop(int voiceId) override { stopped.push_back(voiceId); }
    void SetVolume(int voiceId, float volume) override { volumes[voiceId] = volume; }

    /// The voice started last with the clip named `name`; 0 when none.
    int LastVoiceOf(std::string_view name) const {
        int last = 0;
        for (const auto& [voice, clip] : clipOf) {
            if (clip == name && voice > last) {
                last = voice;
            }
        }
        return last;
    }

    std::vector<std::string> started;
    std::map<int, std::string> clipOf; ///< The clip of every voice started.
    std::vector<int> stopped;
    std::map<int, float> volumes;
};

} // namespace AudioTests
