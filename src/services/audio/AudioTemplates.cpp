#include "services/audio/AudioTemplates.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "services/audio/AudioController.h"
#include "services/audio/GameSounds.h"

namespace Game::Services {

namespace {

/// Group volumes of the snapshot where everything is heard: the music sits under the sounds of play.
constexpr float SoundLevel = 1.0f;
constexpr float MusicLevel = 0.8f;

void BuildAudioController(Engine::GameObject& root) {
    auto& audio = root.AddComponent<AudioController>();
    audio.mixer = std::make_shared<Engine::AudioMixer>("Mixer");
    audio.soundGroup = audio.mixer->AddGroup("Sound");
    audio.musicGroup = audio.mixer->AddGroup("Music");

    Engine::AudioMixerSnapshot& all = audio.mixer->AddSnapshot("All");
    all.SetVolume("Sound", SoundLevel);
    all.SetVolume("Music", MusicLevel);
    Engine::AudioMixerSnapshot& onlySound = audio.mixer->AddSnapshot("OnlySound");
    onlySound.SetVolume("Sound", SoundLevel);
    onlySound.SetVolume("Music", 0.0f);
    Engine::AudioMixerSnapshot& onlyMusic = audio.mixer->AddSnapshot("OnlyMusic");
    onlyMusic.SetVolume("Sound", 0.0f);
    onlyMusic.SetVolume("Music", MusicLevel);
    Engine::AudioMixerSnapshot& mute = audio.mixer->AddSnapshot("Mute");
    mute.SetVolume("Sound", 0.0f);
    mute.SetVolume("Music", 0.0f);
    audio.allAudioSnapshot = &all;
    audio.onlySoundSnapshot = &onlySound;
    audio.onlyMusicSnapshot = &onlyMusic;
    audio.muteSnapshot = &mute;

    audio.globalAudioSourcePrefab = AudioTemplates::GlobalAudioSourceTemplate;
    // The ambience is background, like the music: the music switch turns it off.
    audio.globalSounds.push_back({audio.musicGroup, GameSounds::Get(GameSounds::Ambience)});
    // A crowd striking in the same frame is heard as one blow, at most three of a kind at once.
    audio.voiceLimits = {3, 0.04f, 24};
    audio.musicFadeSeconds = 1.2f;
}

void BuildGlobalAudioSource(Engine::GameObject& root) {
    auto& source = root.AddComponent<Engine::AudioSource>();
    source.SetPlayOnAwake(false);
    source.SetLoop(false);
    source.SetMute(false);
}

} // namespace

void AudioTemplates::RegisterAll() {
    Engine::Templates::Register(AudioControllerTemplate, BuildAudioController);
    Engine::Templates::Register(GlobalAudioSourceTemplate, BuildGlobalAudioSource);
}

} // namespace Game::Services
