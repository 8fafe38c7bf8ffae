/*
 * Plays short sounds and global loops through a pool of sources, cross-fades music on separate
 * voices, and turns the player's two switches into mixer snapshot weights. Awake registers the
 * mixer and sets its first state, Start attaches the switch listeners and begins the loops, Update
 * advances the music fades, and OnDestroy detaches the listeners. PlaySound also records its
 * source in worldSources, the list from which PauseWorldSounds stops sounds; Play removes a source
 * from that list when it is used again.
 */
#include "services/audio/AudioController.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace Game::Services {

namespace {

// Positions in both snapshots and snapshotWeights; the array filled in Awake must keep this order.
enum SnapshotIndex { Mute = 0, OnlySound = 1, OnlyMusic = 2, All = 3 };

/// Starts `clip` on `source` from its beginning, looping or not.
void StartClip(Engine::AudioSource& source, const AudioController::Clip& clip, bool loop) {
    // The clip must not be null, since its name is read here; the callers check that first.
    source.SetClip(clip);
    source.gameObject().SetName(clip->name());
    source.SetLoop(loop);
    source.Play();
}

} // namespace

AudioController::~AudioController() = default;

void AudioController::Awake() {
    EnsureSwitches();
    snapshots = {muteSnapshot, onlySoundSnapshot, onlyMusicSnapshot, allAudioSnapshot};
    if (Engine::AudioSystem* audio = Engine::AudioSystem::Current()) {
        audio->AddMixer(mixer);
        audio->SetVoiceLimits(voiceLimits);
    }
    // Nothing is heard at full volume before the first frame, whatever the switches say.
    UpdateMixer(true);
}

void AudioController::Start() {
    // Guards against adding the listeners twice, which would run OnSwitchChanged twice per change.
    if (!listening) {
        listening = true;
        IsSoundEnabled().OnChanged().AddListener(this, &AudioController::OnSwitchChanged);
        IsMusicEnabled().OnChanged().AddListener(this, &AudioController::OnSwitchChanged);
    }
    // A switch changed between Awake and Start had no listener yet, so the state is applied again,
    // still without a transition.
    UpdateMixer(true);
    for (const GlobalSound& sound : globalSounds) {
        // Looping from its first sample: a backend cannot turn a started one-shot into a loop.
        if (sound.clip) {
            StartClip(TakeSource(sound.group), sound.clip, true);
        }
    }
}

void AudioController::OnDestroy() {
    StopListening();
}

// The switches are used directly here: listening is set only in Start, whose accessors create both
// of them.
void AudioController::StopListening() {
    if (!listening) {
        return;
    }
    listening = false;
    isSoundEnabled->OnChanged().RemoveListener(this, &AudioController::OnSwitchChanged);
    isMusicEnabled->OnChanged().RemoveListener(this, &AudioController::OnSwitchChanged);
}

// Called from Awake and from both accessors, so a switch can be used before Awake. The initial
// values are read at creation; changing those fields later has no effect.
void AudioController::EnsureSwitches() {
    if (!isSoundEnabled) {
        isSoundEnabled = std::make_unique<Reactive::ReactivePlayerPrefBool>(SoundKey, isSoundEnabledInitial);
    }
    if (!isMusicEnabled) {
        isMusicEnabled = std::make_unique<Reactive::ReactivePlayerPrefBool>(MusicKey, isMusicEnabledInitial);
    }
}

Reactive::ReactivePlayerPrefBool& AudioController::IsSoundEnabled() {
    EnsureSwitches();
    return *isSoundEnabled;
}

Reactive::ReactivePlayerPrefBool& AudioController::IsMusicEnabled() {
    EnsureSwitches();
    return *isMusicEnabled;
}

// The value is ignored because the snapshot depends on both switches together.
void AudioController::OnSwitchChanged(bool /*value*/) {
    UpdateMixer(false);
}

// Gives exactly one snapshot the full weight: sound on and music off choose OnlySound, so the
// weights are {0, 1, 0, 0}. They are updated even without a mixer.
void AudioController::UpdateMixer(bool instant) {
    const bool sound = IsSoundEnabled().Get();
    const bool musicOn = IsMusicEnabled().Get();
    const int chosen = sound ? (musicOn ? All : OnlySound) : (musicOn ? OnlyMusic : Mute);
    snapshotWeights.fill(0.0f);
    snapshotWeights[static_cast<std::size_t>(chosen)] = 1.0f;
    if (mixer) {
        mixer->TransitionToSnapshots(snapshots, snapshotWeights, instant ? 0.0f : TransitionSeconds);
    }
}

void AudioController::PlaySound(const Clip& clip) {
    // A sound asked for during the pause is dropped, not kept for ResumeWorldSounds.
    if (worldSoundsPaused) {
        return;
    }
    if (Engine::AudioSource* source = Play(clip, nullptr)) {
        // Added after Play, which has just erased any older entry of this source, so a source is
        // listed once at most.
        worldSources.emplace_back(source);
    }
}

void AudioController::PlayInterfaceSound(const Clip& clip) {
    Play(clip, nullptr);
}

void AudioController::PauseWorldSounds() {
    worldSoundsPaused = true;
    for (const Engine::Ref<Engine::AudioSource>& entry : worldSources) {
        // A source of the pool that went on to play an interface sound or a loop keeps it.
        Engine::AudioSource* source = entry.Get();
        if (source != nullptr && source->isPlaying() && !source->loop()) {
            source->Stop();
        }
    }
    worldSources.clear();
}

void AudioController::ResumeWorldSounds() {
    worldSoundsPaused = false;
}

Engine::AudioSource* AudioController::Play(const Clip& clip, const Group& group) {
    if (!clip) {
        return nullptr;
    }
    Engine::AudioSource& source = TakeSource(group);
    // Forgets the source's previous use, so an interface sound on a reused source is not stopped
    // as a world sound. Dead references go too. Loops begun in Start bypass this step; the loop()
    // test in PauseWorldSounds is what spares them.
    std::erase_if(worldSources, [&source](const Engine::Ref<Engine::AudioSource>& entry) {
        return !entry || entry.Get() == &source;
    });
    StartClip(source, clip, false);
    return &source;
}

// Only the slot under the index is tested. The first sound makes source 0 and leaves the index at
// (0 + 1) % 1 = 0; a second one, while the first still plays, makes source 1 and moves the index
// to (0 + 1) % 2 = 1. Reusing a source leaves the index alone.
Engine::AudioSource& AudioController::TakeSource(const Group& group) {
    const auto index = static_cast<std::size_t>(vacantSoundSourceIndex);
    if (index < soundSources.size() && soundSources[index] && !soundSources[index]->isPlaying()) {
        return *soundSources[index]; // keeps its own group
    }
    Engine::AudioSource* source = CreateSource(group ? group : soundGroup);
    soundSources.emplace_back(source);
    vacantSoundSourceIndex = (vacantSoundSourceIndex + 1) % static_cast<int>(soundSources.size());
    return *source;
}

Engine::AudioSource* AudioController::CreateSource(const Group& group) {
    Engine::GameObject* object = globalAudioSourcePrefab.empty()
                                     ? nullptr
                                     : Engine::Instantiate(globalAudioSourcePrefab, &transform());
    Engine::AudioSource* source = object == nullptr ? nullptr : object->GetComponent<Engine::AudioSource>();
    if (source == nullptr) {
        // An object from the template without an AudioSource is of no use here, so it is destroyed
        // and a plain source takes its place.
        if (object != nullptr) {
            Engine::Destroy(object);
        }
        source = &Engine::GameObject::Create("AudioSource", &transform()).AddComponent<Engine::AudioSource>();
    }
    // Clears whatever state the template brought, so the source starts out idle, audible and not
    // looping.
    source->Stop();
    source->SetMute(false);
    source->SetLoop(false);
    source->SetOutputAudioMixerGroup(group);
    return source;
}

void AudioController::PlayMusic(const Clip& clip) {
    // Asking for the current music again must not restart it; null while nothing is current also
    // ends here.
    if (clip == currentMusic) {
        return;
    }
    currentMusic = clip;
    // Every voice is sent towards silence first; at most one is then turned back up below.
    for (MusicVoice& voice : music) {
        voice.target = 0.0f;
    }
    if (!clip) {
        return;
    }
    // Example: A has faded to 0.4 in favour of B when A is asked for again. A climbs from 0.4
    // without restarting, while B fades out.
    const auto same = std::find_if(music.begin(), music.end(), [&](const MusicVoice& voice) {
        return voice.source && voice.source->isPlaying() && voice.source->clip() == clip;
    });
    if (same != music.end()) {
        same->target = 1.0f; // still fading out: it comes back from where it is
        return;
    }
    auto idle = std::find_if(music.begin(), music.end(), [](const MusicVoice& voice) {
        return voice.source && !voice.source->isPlaying();
    });
    if (idle == music.end()) {
        music.push_back({Engine::Ref<Engine::AudioSource>(CreateSource(musicGroup)), 0.0f, 0.0f});
        // push_back may move the elements, so the iterator is taken anew.
        idle = music.end() - 1;
    }
    // Without a fade time the voice starts at its target. The volume is set before the clip
    // starts, so a reused source is not heard at its old level.
    idle->volume = musicFadeSeconds > 0.0f ? 0.0f : 1.0f;
    idle->target = 1.0f;
    idle->source->SetVolume(idle->volume);
    StartClip(*idle->source, clip, true);
}

AudioController::Clip AudioController::CurrentMusic() const {
    return currentMusic;
}

void AudioController::Update() {
    // Unscaled time keeps the fades moving while the game's time scale is zero.
    FadeMusic(Engine::Time::unscaledDeltaTime());
}

void AudioController::FadeMusic(float seconds) {
    // With a fade of 2 seconds, a frame of 0.5 seconds moves each volume by 0.25; without a fade
    // time, one step covers the whole range.
    const float step = musicFadeSeconds > 0.0f ? seconds / musicFadeSeconds : 1.0f;
    for (MusicVoice& voice : music) {
        Engine::AudioSource* source = voice.source.Get();
        if (source == nullptr || !source->isPlaying() || voice.volume == voice.target) {
            continue;
        }
        // Clamping lands exactly on the target (0.9 + 0.25 becomes 1), so the equality test above
        // can recognize a finished fade.
        voice.volume = voice.volume < voice.target ? std::min(voice.target, voice.volume + step)
                                                   : std::max(voice.target, voice.volume - step);
        source->SetVolume(voice.volume);
        if (voice.volume <= 0.0f) {
            // Stopping makes the source idle, which is what PlayMusic looks for when it reuses a
            // voice.
            source->Stop();
        }
    }
}

} // namespace Game::Services
