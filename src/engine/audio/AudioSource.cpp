/*
 * Drives one voice of the current audio system. Settings are kept in the component and passed on
 * when a system exists, so values set without one still apply at the next Play. The voice number
 * in voice_ links the calls, and 0 means that no voice is held.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/platform/PlatformLog.h"

namespace Engine {

void AudioSource::SetVolume(float volume) {
    volume_ = volume;
    if (auto* system = AudioSystem::Current()) {
        system->SetVolume(voice_, volume_, mute_);
    }
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    if (auto* system = AudioSystem::Current()) {
        system->SetVolume(voice_, volume_, mute_);
    }
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    if (auto* system = AudioSystem::Current()) {
        system->SetLoop(voice_, loop_);
    }
}

void AudioSource::Play() {
    auto* system = AudioSystem::Current();
    if (system == nullptr) {
        static bool reported = false;
        if (!reported) {
            reported = true;
            PlatformLog::ClassMessage(LogType::Warning, "AudioSource",
                                      "no audio system runs; nothing is played");
        }
        return;
    }
    // The old voice must stop before its number is overwritten, or this source could no longer
    // reach it.
    system->Stop(voice_);
    voice_ = system->Play(clip_, group_, volume_, loop_, mute_);
}

void AudioSource::Stop() {
    if (auto* system = AudioSystem::Current()) {
        system->Stop(voice_);
    }
    // Cleared even without a system, so isPlaying then answers false.
    voice_ = 0;
}

bool AudioSource::isPlaying() const {
    const auto* system = AudioSystem::Current();
    return voice_ != 0 && system != nullptr && system->IsPlaying(voice_);
}

float AudioSource::time() const {
    const auto* system = AudioSystem::Current();
    return system == nullptr ? 0.0f : system->PlaybackTime(voice_);
}

void AudioSource::OnEnable() {
    if (playOnAwake_ && clip_) {
        Play();
    }
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    Stop();
}

} // namespace Engine
