#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/IAudioBackend.h"
#include "engine/core/FramePhase.h"

#include <map>
#include <memory>
#include <vector>

namespace Engine {

/// The sound of one runtime: the playing voices, their clocks and the mixers they go through. Every frame
/// (at the start of the frame, with the unscaled frame time) it advances the mixers' transitions and the
/// voices, ends the voices whose clip is over and hands every voice's effective volume to the backend.
/// While it lives it is the current audio system that AudioSource components play through.
class Runtime;

/// How many voices may sound at once. A voice started beyond a limit still runs on the clock (it plays,
/// ends and reports its time like any other) but is not handed to the backend: a burst of the same blow
/// in a crowded battle stays one clear sound instead of piling up into a loud, clipped one. 0 is no limit.
struct VoiceLimits {
    int perClip = 0;               ///< Voices of one clip heard at once.
    float retriggerSeconds = 0.0f; ///< A clip started again within this time of a heard start is not heard.
    int total = 0;                 ///< Voices heard at once.
};

class AudioSystem {
public:
    /// Hooks into the current runtime when one exists; otherwise Update must be called by hand.
    explicit AudioSystem(std::unique_ptr<IAudioBackend> backend);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    /// The most recently created audio system still alive, or nullptr.
    static AudioSystem* Current();

    IAudioBackend& backend() const { return *backend_; }

    /// Transitions of `mixer` advance from now on; the system keeps it alive.
    void AddMixer(std::shared_ptr<AudioMixer> mixer);

    /// Starts a voice; returns its id (never 0, never reused in the process), or 0 when `clip` is null.
    int Play(std::shared_ptr<const AudioClip> clip, std::shared_ptr<AudioMixerGroup> group, float volume,
             bool loop, bool mute);
    void Stop(int voiceId);
    bool IsPlaying(int voiceId) const;
    /// Seconds into the clip; 0 for a voice that is not playing.
    float PlaybackTime(int voiceId) const;
    void SetVolume(int voiceId, float volume, bool mute);
    void SetLoop(int voiceId, bool loop);
    std::size_t PlayingCount() const { return voices_.size(); }
    /// Whether the voice plays and is heard (not held back by the voice limits).
    bool IsAudible(int voiceId) const;
    std::size_t AudibleCount() const;

    const VoiceLimits& voiceLimits() const { return limits_; }
    /// Applies to voices started from now on.
    void SetVoiceLimits(const VoiceLimits& limits) { limits_ = limits; }

    /// Advances mixers and voices by `unscaledDeltaTime` seconds.
    void Update(float unscaledDeltaTime);

private:
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        std::shared_ptr<AudioMixerGroup> group;
        float volume = 1.0f;
        bool loop = false;
        bool mute = false;
        double time = 0.0;
        float sentVolume = -1.0f; ///< Last volume handed to the backend.
        bool audible = true;      ///< Handed to the backend; false when the voice limits held it back.
    };

    float EffectiveVolume(const Voice& voice) const;
    bool WithinLimits(const AudioClip& clip) const;

    std::unique_ptr<IAudioBackend> backend_;
    std::vector<std::shared_ptr<AudioMixer>> mixers_;
    std::map<int, Voice> voices_;
    VoiceLimits limits_;
    Runtime* runtime_ = nullptr;
    FrameHookToken hook_;
};

} // namespace Engine
