#pragma once

#include "engine/audio/IAudioBackend.h"

namespace Engine {

/// Plays nothing: headless runs, tests, and machines where no audio device opens.
class NullAudioBackend final : public IAudioBackend {
public:
    std::string_view Describe() const override { return "silent"; }
    void Start(int, const std::shared_ptr<const AudioClip>&, bool, float) override {}
    void Stop(int) override {}
    void SetVolume(int, float) override {}
};

} // namespace Engine
