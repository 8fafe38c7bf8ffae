#pragma once

#include "engine/audio/AudioSystem.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/di/Implements.h"
#include "reactive/ReactivePlayerPrefBool.h"
#include "services/audio/ISoundPlayer.h"
#include "services/audio/IWorldSounds.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class AudioClip;
class AudioMixer;
class AudioMixerGroup;
class AudioMixerSnapshot;
class AudioSource;
} // namespace Engine

namespace Game::Services {

/// The game's sound, for the whole run: short sounds through a pool of sources, sounds that loop from
/// start-up, the music of the scene, and the player's two switches (kept in player preferences), which
/// move the mixer between its four snapshots. The world's one-shots (PlaySound) are told from the
/// interface's (PlayInterfaceSound), so that a pause silences the one and not the other. A component of
/// an object made from a template by the run-wide scope and kept across scene loads.
class AudioController final : public Engine::Component, public ISoundPlayer, public IWorldSounds {
public:
    using Interfaces = Engine::DI::Implements<ISoundPlayer, IWorldSounds>;
    using Clip = std::shared_ptr<const Engine::AudioClip>;
    using Group = std::shared_ptr<Engine::AudioMixerGroup>;

    static constexpr const char* SoundKey = "AudioController::Sound";
    static constexpr const char* MusicKey = "AudioController::Music";
    /// Seconds the mixer takes to follow a switch.
    static constexpr float TransitionSeconds = 0.618034f;

    /// A sound that loops from start-up for the whole run, and the group it plays through.
    struct GlobalSound {
        Group group;
        Clip clip;
    };

    bool isSoundEnabledInitial = true;
    bool isMusicEnabledInitial = true;
    std::shared_ptr<Engine::AudioMixer> mixer;
    Group soundGroup;
    Group musicGroup;
    Engine::AudioMixerSnapshot* allAudioSnapshot = nullptr;
    Engine::AudioMixerSnapshot* onlyMusicSnapshot = nullptr;
    Engine::AudioMixerSnapshot* onlySoundSnapshot = nullptr;
    Engine::AudioMixerSnapshot* muteSnapshot = nullptr;
    /// Template of every new source; a plain source when empty.
    std::string globalAudioSourcePrefab;
    std::vector<GlobalSound> globalSounds;
    /// Given to the audio system at creation: how many voices of one clip are heard at once.
    Engine::VoiceLimits voiceLimits;
    /// Seconds over which one scene's music gives way to the next.
    float musicFadeSeconds = 1.0f;

    ~AudioController() override;

    /// Play(clip, no group) as a sound of the world: nothing while the world's sounds are paused.
    void PlaySound(const Clip& clip) override;
    /// Play(clip, no group), also while the world's sounds are paused.
    void PlayInterfaceSound(const Clip& clip) override;

    /// Stops the world's one-shots that still play and holds new ones until ResumeWorldSounds; the
    /// interface's sounds, the music and the looping sounds go on.
    void PauseWorldSounds() override;
    void ResumeWorldSounds() override;
    bool AreWorldSoundsPaused() const override { return worldSoundsPaused; }
    /// Starts `clip` on a source of the pool: the source under the vacant index when it is idle (it keeps
    /// its group), else a new one in `group` (the sound group when none). Returns it; nullptr without a clip.
    Engine::AudioSource* Play(const Clip& clip, const Group& group);

    /// The music of the scene: loops `clip` in the music group, fading out what played before over
    /// `musicFadeSeconds` of real time; the clip already playing goes on; null fades the music out.
    void PlayMusic(const Clip& clip);
    /// The music playing or fading in; nullptr when none.
    Clip CurrentMusic() const;

    /// The player's switches; changing either moves the mixer at once.
    Reactive::ReactivePlayerPrefBool& IsSoundEnabled();
    Reactive::ReactivePlayerPrefBool& IsMusicEnabled();

    const std::vector<Engine::Ref<Engine::AudioSource>>& SoundSources() const { return soundSources; }
    int VacantSoundSourceIndex() const { return vacantSoundSourceIndex; }
    /// Weights of the snapshots in the order mute, only sound, only music, all.
    const std::array<float, 4>& SnapshotWeights() const { return snapshotWeights; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct MusicVoice {
        Engine::Ref<Engine::AudioSource> source;
        float volume = 0.0f;
        float target = 0.0f;
    };

    void EnsureSwitches();
    void OnSwitchChanged(bool value);
    void UpdateMixer(bool instant);
    /// The pool's source for the next sound: the idle one under the vacant index, else a new one.
    Engine::AudioSource& TakeSource(const Group& group);
    Engine::AudioSource* CreateSource(const Group& group);
    void FadeMusic(float seconds);
    void StopListening();

    std::unique_ptr<Reactive::ReactivePlayerPrefBool> isSoundEnabled;
    std::unique_ptr<Reactive::ReactivePlayerPrefBool> isMusicEnabled;
    std::vector<Engine::Ref<Engine::AudioSource>> soundSources;
    /// The pool's sources whose last sound was one of the world's.
    std::vector<Engine::Ref<Engine::AudioSource>> worldSources;
    bool worldSoundsPaused = false;
    int vacantSoundSourceIndex = 0;
    std::array<Engine::AudioMixerSnapshot*, 4> snapshots{};
    std::array<float, 4> snapshotWeights{};
    std::vector<MusicVoice> music; ///< The scene music: the one fading in last, those fading out before it.
    Clip currentMusic;
    bool listening = false;
};

} // namespace Game::Services
