/*
 * Keeps the table of voices with a clock for each, and mirrors the audible ones to a backend. Play
 * decides once, from the limits, whether a voice is audible, and only then starts it on the
 * backend. Update moves the mixers and then the voices forward, drops voices that have run out and
 * sends volumes that changed. SetVolume only writes to the voice, so the backend hears of it at
 * the next Update.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// Built at first use, so a system created during static initialisation finds it ready. The order
// is that of creation; Current() reads the back, so when the newest system dies the one before it
// becomes current again.
std::vector<AudioSystem*>& AliveSystems() {
    static std::vector<AudioSystem*> systems;
    return systems;
}

} // namespace

AudioSystem::AudioSystem(std::unique_ptr<IAudioBackend> backend)
    : backend_(backend ? std::move(backend) : std::make_unique<NullAudioBackend>()) {
    // A null backend was replaced above, so backend_ can be called without a check everywhere
    // else.
    AliveSystems().push_back(this);
    runtime_ = Runtime::Current();
    if (runtime_ != nullptr) {
        // At the start of a frame: a voice started during a frame has played for that frame's time when
        // the next one begins.
        hook_ = runtime_->AddFrameHook(FramePhase::Input, [this] { Update(Time::unscaledDeltaTime()); });
    }
}

AudioSystem::~AudioSystem() {
    // The runtime is not owned and may be gone by now, so the pointer is only followed while it is
    // still the current runtime.
    if (runtime_ != nullptr && Runtime::Current() == runtime_) {
        runtime_->RemoveFrameHook(hook_);
    }
    for (const auto& [id, voice] : voices_) {
        if (voice.audible) {
            backend_->Stop(id);
        }
    }
    auto& systems = AliveSystems();
    // Systems may die in any order, so this one is removed by value and not popped from the back.
    systems.erase(std::remove(systems.begin(), systems.end(), this), systems.end());
}

AudioSystem* AudioSystem::Current() {
    const auto& systems = AliveSystems();
    return systems.empty() ? nullptr : systems.back();
}

void AudioSystem::AddMixer(std::shared_ptr<AudioMixer> mixer) {
    // A mixer listed twice would be advanced twice per frame, and its transitions would run at
    // double speed.
    if (mixer && std::find(mixers_.begin(), mixers_.end(), mixer) == mixers_.end()) {
        mixers_.push_back(std::move(mixer));
    }
}

int AudioSystem::Play(std::shared_ptr<const AudioClip> clip, std::shared_ptr<AudioMixerGroup> group,
                      float volume, bool loop, bool mute) {
    if (!clip) {
        return 0;
    }
    static int lastVoiceId = 0; // unique in the process, so a source never stops another system's voice
    // Incremented before use, so the first id is 1 and 0 stays free to mean "no voice".
    const int id = ++lastVoiceId;
    // `clip` and `group` are empty after this line; everything below has to read them through
    // `voice`.
    Voice voice{std::move(clip), std::move(group), volume, loop, mute};
    voice.sentVolume = EffectiveVolume(voice);
    // Asked before the voice enters the map, so it does not count itself. With perClip 2 and two
    // audible voices of this clip, 2 < 2 fails and the third is held back.
    voice.audible = WithinLimits(*voice.clip);
    if (voice.audible) {
        backend_->Start(id, voice.clip, loop, voice.sentVolume);
    }
    voices_.emplace(id, std::move(voice));
    return id;
}

bool AudioSystem::WithinLimits(const AudioClip& clip) const {
    int total = 0;
    int sameClip = 0;
    for (const auto& [id, voice] : voices_) {
        if (!voice.audible) {
            continue;
        }
        ++total;
        if (voice.clip.get() == &clip) {
            ++sameClip;
            if (voice.time < static_cast<double>(limits_.retriggerSeconds)) {
                return false;
            }
        }
    }
    return (limits_.perClip <= 0 || sameClip < limits_.perClip) &&
           (limits_.total <= 0 || total < limits_.total);
}

void AudioSystem::Stop(int voiceId) {
    const auto it = voices_.find(voiceId);
    if (it == voices_.end()) {
        return;
    }
    // Read before the erase, which invalidates the iterator.
    const bool audible = it->second.audible;
    voices_.erase(it);
    if (audible) {
        backend_->Stop(voiceId);
    }
}

bool AudioSystem::IsPlaying(int voiceId) const {
    return voices_.contains(voiceId);
}

bool AudioSystem::IsAudible(int voiceId) const {
    const auto it = voices_.find(voiceId);
    return it != voices_.end() && it->second.audible;
}

std::size_t AudioSystem::AudibleCount() const {
    return static_cast<std::size_t>(std::count_if(voices_.begin(), voices_.end(),
                                                  [](const auto& entry) { return entry.second.audible; }));
}

float AudioSystem::PlaybackTime(int voiceId) const {
    const auto it = voices_.find(voiceId);
    return it == voices_.end() ? 0.0f : static_cast<float>(it->second.time);
}

void AudioSystem::SetVolume(int voiceId, float volume, bool mute) {
    const auto it = voices_.find(voiceId);
    if (it != voices_.end()) {
        it->second.volume = volume;
        it->second.mute = mute;
    }
}

void AudioSystem::SetLoop(int voiceId, bool loop) {
    const auto it = voices_.find(voiceId);
    if (it != voices_.end()) {
        it->second.loop = loop;
    }
}

float AudioSystem::EffectiveVolume(const Voice& voice) const {
    if (voice.mute) {
        return 0.0f;
    }
    // The voice's own volume is clamped before the group scales it: 1.5 in a group at 0.5 gives
    // 0.5, not 0.75.
    return std::clamp(voice.volume, 0.0f, 1.0f) * (voice.group ? voice.group->EffectiveVolume() : 1.0f);
}

void AudioSystem::Update(float unscaledDeltaTime) {
    // A negative step counts as 0, so no clock runs backwards.
    const double step = std::max(unscaledDeltaTime, 0.0f);
    for (const auto& mixer : mixers_) {
        mixer->Update(static_cast<float>(step));
    }
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& voice = it->second;
        const double length = voice.clip->length();
        voice.time += step;
        if (voice.time >= length) {
            // A clip without length ends even when it loops; the fmod below would otherwise divide
            // by zero and leave the clock at NaN.
            if (!voice.loop || length <= 0.0) {
                if (voice.audible) {
                    backend_->Stop(it->first);
                }
                it = voices_.erase(it);
                continue;
            }
            // Keeps the overshoot, so a long frame does not shift the loop: with a length of 2 s,
            // 4.5 s becomes 0.5 s.
            voice.time = std::fmod(voice.time, length);
        }
        const float volume = EffectiveVolume(voice);
        // Compares with the last volume sent, so an unchanged voice costs no backend call.
        if (voice.audible && volume != voice.sentVolume) {
            voice.sentVolume = volume;
            backend_->SetVolume(it->first, volume);
        }
        ++it;
    }
}

} // namespace Engine
