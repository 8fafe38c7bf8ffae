#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/core/Component.h"

#include <memory>

namespace Engine {

/// Plays one clip at a time through the current audio system, into its output mixer group. A source that
/// is disabled or destroyed stops.
class AudioSource : public Component {
public:
    const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
    /// Takes effect at the next Play.
    void SetClip(std::shared_ptr<const AudioClip> clip) { clip_ = std::move(clip); }

    const std::shared_ptr<AudioMixerGroup>& outputAudioMixerGroup() const { return group_; }
    /// Takes effect at the next Play.
    void SetOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group) { group_ = std::move(group); }

    float volume() const { return volume_; }
    void SetVolume(float volume);
    bool mute() const { return mute_; }
    void SetMute(bool mute);
    bool loop() const { return loop_; }
    void SetLoop(bool loop);
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool value) { playOnAwake_ = value; }

    /// Starts the clip from its beginning (restarting it when it plays). Without a clip, or without an
    /// audio system, nothing plays.
    void Play();
    void Stop();
    bool isPlaying() const;
    /// Seconds into the clip while playing, else 0.
    float time() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::shared_ptr<const AudioClip> clip_;
    std::shared_ptr<AudioMixerGroup> group_;
    float volume_ = 1.0f;
    bool mute_ = false;
    bool loop_ = false;
    bool playOnAwake_ = false;
    int voice_ = 0;
};

} // namespace Engine
