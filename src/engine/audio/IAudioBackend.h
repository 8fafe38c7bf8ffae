#pragma once

#include "engine/audio/AudioClip.h"

#include <memory>
#include <string_view>

namespace Engine {

/// Where the audio system's voices are heard. The audio system keeps the playing state and the clock of
/// every voice itself; a backend only makes the sound, so a silent backend changes nothing else.
class IAudioBackend {
public:
    virtual ~IAudioBackend() = default;

    /// Short description for the log ("silent", "SDL_mixer 44100 Hz").
    virtual std::string_view Describe() const = 0;

    /// Starts `clip` as voice `voiceId` (a number the audio system never reuses).
    virtual void Start(int voiceId, const std::shared_ptr<const AudioClip>& clip, bool loop,
                       float volume) = 0;
    virtual void Stop(int voiceId) = 0;
    /// Effective gain 0..1 (source volume, mute and mixer groups already applied).
    virtual void SetVolume(int voiceId, float volume) = 0;
};

} // namespace Engine
