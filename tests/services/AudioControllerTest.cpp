/*
 * Checks the audio controller from its stored switches down to the voices the backend is asked to
 * start. The fixture builds a runtime, an audio system over a recording backend and a preference
 * store in a temporary folder; a test then creates the controller, steps frames and looks at group
 * volumes, sources and started clips. Time moves only through Frames, so fades and clip ends fall
 * on known frames. Preferences and registered clips have to be in place before Create, because the
 * controller takes them up on creation or in its first frame.
 */
#include "services/audio/AudioController.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "services/audio/AudioTemplates.h"
#include "services/audio/GameSounds.h"
#include "support/RecordingAudioBackend.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>

namespace {

using Game::Services::AudioController;
using Game::Services::AudioTemplates;

// Seconds per step, so frame counts below read as time: 3 frames are 0.3 s.
constexpr float Frame = 0.1f;

std::shared_ptr<const Engine::AudioClip> Clip(const std::string& name, float seconds) {
    return AudioTests::TestClip(name, seconds, 0.1f);
}

/// The game's audio controller, made from its template, over a recording backend and a player preference
/// store in a temporary folder.
class AudioControllerTest : public ::testing::Test {
protected:
    // The data path is set before the preferences are unloaded, so that they are next read from
    // the temporary folder and not from a player's real one. The raw pointer to the backend is
    // taken before the move, after which the audio system owns it.
    AudioControllerTest() {
        Engine::Application::SetDataPathOverride(folder.path);
        Engine::PlayerPrefs::Unload();
        auto backend = std::make_unique<AudioTests::RecordingAudioBackend>();
        recorder = backend.get();
        audio = std::make_unique<Engine::AudioSystem>(std::move(backend));
        AudioTemplates::RegisterAll();
    }
    // Preferences go while the override still points to the temporary folder. The members are
    // destroyed after this body, so the folder still exists here.
    ~AudioControllerTest() override {
        Engine::PlayerPrefs::Unload();
        Engine::Application::ClearDataPathOverride();
    }

    /// A copy of the template; it starts with the next frame.
    AudioController& Create() {
        Engine::GameObject* copy = Engine::Instantiate(AudioTemplates::AudioControllerTemplate);
        return *copy->GetComponent<AudioController>();
    }
    void Frames(int count) { runtime.StepFrames(count, Frame); }

    // Members are destroyed from last to first: the audio system goes before the runtime, and the
    // folder goes last. `recorder` points into `audio` and must not be used after it.
    TestSupport::TempFolder folder;
    Engine::Runtime runtime;
    AudioTests::RecordingAudioBackend* recorder = nullptr;
    std::unique_ptr<Engine::AudioSystem> audio;
};

struct SwitchCase {
    const char* name;
    // Empty means that the key was never written, which is a different start from a stored false.
    std::optional<bool> storedSound;
    std::optional<bool> storedMusic;
    int snapshot; ///< Mute, only sound, only music, all.
    float soundVolume;
    float musicVolume;
};

class AudioControllerSwitches : public AudioControllerTest,
                                public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(AudioControllerSwitches, StoredSwitchesSetTheMixerAtOnceWhenTheGameStarts) {
    const SwitchCase& c = GetParam();
    if (c.storedSound) {
        Engine::PlayerPrefs::SetInt(AudioController::SoundKey, *c.storedSound ? 1 : 0);
    }
    if (c.storedMusic) {
        Engine::PlayerPrefs::SetInt(AudioController::MusicKey, *c.storedMusic ? 1 : 0);
    }
    AudioController& controller = Create();
    // Already on creation, before the first frame: a start muted is never heard.
    EXPECT_FLOAT_EQ(controller.soundGroup->volume(), c.soundVolume);
    EXPECT_FLOAT_EQ(controller.musicGroup->volume(), c.musicVolume);
    // The first frame must not start a transition of its own, so the same volumes are expected
    // after it.
    Frames(1);
    EXPECT_FLOAT_EQ(controller.soundGroup->volume(), c.soundVolume);
    EXPECT_FLOAT_EQ(controller.musicGroup->volume(), c.musicVolume);
    for (int i = 0; i < 4; ++i) {
        // Exact comparison is meant: at rest one snapshot has the full weight and the others have
        // none.
        EXPECT_EQ(controller.SnapshotWeights()[static_cast<std::size_t>(i)], i == c.snapshot ? 1.0f : 0.0f)
            << i;
    }
}

// The snapshot index is 1 for sound plus 2 for music: SoundOff has only music and gives 2,
// MusicOff gives 1, BothOff gives 0. NeverSet gives 3, so a switch without a stored value counts
// as on. Music that is on plays at 0.8, not at 1.
INSTANTIATE_TEST_SUITE_P(Stored, AudioControllerSwitches,
                         ::testing::Values(SwitchCase{"NeverSet", std::nullopt, std::nullopt, 3, 1.0f, 0.8f},
                                           SwitchCase{"SoundOff", false, true, 2, 0.0f, 0.8f},
                                           SwitchCase{"MusicOff", true, false, 1, 1.0f, 0.0f},
                                           SwitchCase{"BothOff", false, false, 0, 0.0f, 0.0f}),
                         [](const ::testing::TestParamInfo<SwitchCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(AudioControllerTest, ASwitchIsKeptInThePlayerPreferencesForTheNextRun) {
    AudioController& first = Create();
    Frames(1);
    first.IsMusicEnabled().SetValue(false);
    // The default of -1 tells a missing key from a stored 0. The sound switch was not touched, so
    // its key must not appear either.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(AudioController::MusicKey, -1), 0);
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(AudioController::SoundKey));
    // Saved before it is unloaded, so the second controller gets the value from the store and not
    // from the first controller, which is destroyed.
    Engine::PlayerPrefs::Save();
    Engine::PlayerPrefs::Unload();
    Engine::Destroy(first.gameObject());
    Frames(1);

    AudioController& next = Create();
    EXPECT_FALSE(next.IsMusicEnabled().Get());
    EXPECT_TRUE(next.IsSoundEnabled().Get());
    EXPECT_FLOAT_EQ(next.musicGroup->volume(), 0.0f);
}

TEST_F(AudioControllerTest, TurningSoundOffMovesToOnlyMusicOverTheTransitionTimeOfRealFrames) {
    AudioController& controller = Create();
    Frames(1);
    Engine::Time::SetTimeScale(0.0f); // a paused game still follows the switch
    controller.IsSoundEnabled().SetValue(false);
    // The weight jumps to the new snapshot at once, while the group volumes still move toward it
    // over the frames that follow.
    EXPECT_EQ(controller.SnapshotWeights()[2], 1.0f);

    Frames(3);
    // The way down is linear: after 3 frames of 0.1 s the volume has lost 0.3 s worth of the
    // transition. Music has 0.8 in both snapshots, so it must not dip on the way.
    EXPECT_NEAR(controller.soundGroup->volume(), 1.0f - 0.3f / AudioController::TransitionSeconds, 1e-4f);
    EXPECT_FLOAT_EQ(controller.musicGroup->volume(), 0.8f);
    // Together 0.7 s, by which time the transition has to be over.
    Frames(4);
    EXPECT_FLOAT_EQ(controller.soundGroup->volume(), 0.0f);
    EXPECT_FLOAT_EQ(controller.musicGroup->volume(), 0.8f);

    // What plays in the sound group goes silent with it; the music group is still heard.
    Engine::AudioSource* click = controller.Play(Clip("click", 1.0f), nullptr);
    Engine::AudioSource* theme = controller.Play(Clip("theme", 1.0f), controller.musicGroup);
    Frames(1);
    // The theme was started last, so its voice is the last key in the ordered map. Its own volume
    // of 1 times the group's 0.8 gives 0.8.
    EXPECT_FLOAT_EQ(recorder->volumes.rbegin()->second, 0.8f) << "the theme";
    EXPECT_TRUE(click->isPlaying());
    EXPECT_EQ(theme->outputAudioMixerGroup(), controller.musicGroup);
}

TEST_F(AudioControllerTest, SourcesAreAddedWhileTheOneUnderTheIndexIsBusyAndReusedOnceIdle) {
    AudioController& controller = Create();
    Frames(1);
    // The first sound makes the first source. Each later one finds the source under the index busy
    // and adds another, so three sounds leave three sources and the index at 2. A null group means
    // the sound group.
    Engine::AudioSource* a = controller.Play(Clip("a", 0.25f), nullptr);
    Engine::AudioSource* b = controller.Play(Clip("b", 0.25f), nullptr);
    Engine::AudioSource* c = controller.Play(Clip("c", 0.25f), nullptr);
    ASSERT_EQ(controller.SoundSources().size(), 3u);
    EXPECT_NE(a, b);
    EXPECT_NE(b, c);
    EXPECT_EQ(controller.VacantSoundSourceIndex(), 2);
    EXPECT_EQ(a->gameObject().name(), "a");
    EXPECT_EQ(recorder->started, (std::vector<std::string>{"a", "b", "c"}));

    // 0.4 s, longer than the clips of 0.25 s.
    Frames(4); // all three are over
    ASSERT_FALSE(a->isPlaying() || b->isPlaying() || c->isPlaying());
    Engine::AudioSource* d = controller.Play(Clip("d", 0.25f), controller.musicGroup);
    EXPECT_EQ(d, c) << "the idle source under the index";
    EXPECT_EQ(d->outputAudioMixerGroup(), controller.soundGroup) << "a reused source keeps its group";
    EXPECT_EQ(controller.SoundSources().size(), 3u);
    EXPECT_EQ(controller.VacantSoundSourceIndex(), 2);

    // Busy under the index again: a fourth source, in the group asked for.
    Engine::AudioSource* e = controller.Play(Clip("e", 0.25f), controller.musicGroup);
    EXPECT_EQ(controller.SoundSources().size(), 4u);
    EXPECT_EQ(e->outputAudioMixerGroup(), controller.musicGroup);
    EXPECT_EQ(controller.VacantSoundSourceIndex(), 3);
    EXPECT_EQ(controller.Play(nullptr, nullptr), nullptr);
}

TEST_F(AudioControllerTest, GlobalSoundsLoopFromTheFirstFrameInTheirGroup) {
    Engine::Resources::Register<const Engine::AudioClip>(Game::Services::GameSounds::Ambience,
                                                         Clip("ambience", 0.5f));
    AudioController& controller = Create();
    Frames(1);
    ASSERT_EQ(controller.SoundSources().size(), 1u);
    Engine::AudioSource& ambience = *controller.SoundSources().front();
    EXPECT_TRUE(ambience.loop());
    EXPECT_EQ(ambience.outputAudioMixerGroup(), controller.musicGroup);
    // 2 s is four lengths of the clip. It still plays but was started once, so the loop runs
    // inside the voice and is not made of restarts.
    Frames(20);
    EXPECT_TRUE(ambience.isPlaying());
    EXPECT_EQ(recorder->started, (std::vector<std::string>{"ambience"}));
}

// A pause silences the blows still ringing and holds new ones; the clicks of the pause panel, the music
// and the ambience go on, and the world is heard again once the game goes on.
TEST_F(AudioControllerTest, APauseStopsTheWorldsOneShotsAndLeavesTheInterfaceMusicAndLoops) {
    Engine::Resources::Register<const Engine::AudioClip>(Game::Services::GameSounds::Ambience,
                                                         Clip("ambience", 0.5f));
    AudioController& controller = Create();
    Frames(1);
    controller.PlayMusic(Clip("theme", 10.0f));
    controller.PlaySound(Clip("short blow", 0.25f));
    Frames(4); // the short blow is over; its source is idle under the index
    controller.PlayInterfaceSound(Clip("earlier click", 2.0f)); // on the short blow's source
    controller.PlaySound(Clip("blow", 2.0f));
    controller.PlaySound(Clip("spell", 2.0f));
    controller.PlayInterfaceSound(Clip("click", 2.0f));
    Frames(1);
    // Looks at the latest voice started for a clip name. The recorder gives 0 for a clip that
    // never started, which the check on the held hit relies on.
    const auto playing = [&](const char* name) { return audio->IsPlaying(recorder->LastVoiceOf(name)); };
    ASSERT_TRUE(playing("blow") && playing("spell") && playing("click") && playing("earlier click"));

    // No frame is stepped before the checks, so the blows have to stop within this call.
    controller.PauseWorldSounds();
    EXPECT_TRUE(controller.AreWorldSoundsPaused());
    EXPECT_FALSE(playing("blow"));
    EXPECT_FALSE(playing("spell"));
    EXPECT_TRUE(playing("click"));
    // Whether a sound belongs to the world must be set anew on every use of a source. A mark left
    // over from the short blow would silence this click.
    EXPECT_TRUE(playing("earlier click")) << "a source reused for a click is no longer the world's";
    EXPECT_TRUE(playing("ambience"));
    EXPECT_TRUE(playing("theme"));
    controller.PlaySound(Clip("hit in the pause", 1.0f));
    controller.PlayInterfaceSound(Clip("resume click", 1.0f));
    Frames(1);
    EXPECT_EQ(recorder->LastVoiceOf("hit in the pause"), 0) << "the world makes no new sound";
    EXPECT_TRUE(playing("resume click"));

    controller.ResumeWorldSounds();
    EXPECT_FALSE(controller.AreWorldSoundsPaused());
    controller.PlaySound(Clip("next blow", 1.0f));
    Frames(1);
    EXPECT_TRUE(playing("next blow"));
}

TEST_F(AudioControllerTest, SceneMusicFadesOverTheNextAndGoesOnWhenTheSameIsAskedFor) {
    AudioController& controller = Create();
    Frames(1);
    const auto menu = Clip("menu", 10.0f);
    const auto location = Clip("location", 10.0f);
    controller.PlayMusic(menu);
    // The cast drops any fraction of a frame; the added frame makes sure that the fade in is
    // complete.
    Frames(static_cast<int>(controller.musicFadeSeconds / Frame) + 1);
    ASSERT_EQ(controller.CurrentMusic(), menu);
    // A music source sits on a child object named after its clip, which is how the test finds it.
    Engine::AudioSource* menuSource =
        controller.transform().Find("menu")->gameObject().GetComponent<Engine::AudioSource>();
    ASSERT_NE(menuSource, nullptr);
    EXPECT_FLOAT_EQ(menuSource->volume(), 1.0f);
    EXPECT_EQ(menuSource->outputAudioMixerGroup(), controller.musicGroup);
    EXPECT_TRUE(controller.SoundSources().empty()) << "music plays outside the pool";

    controller.PlayMusic(location);
    // 0.6 s into the fade the old music has lost 0.6 of musicFadeSeconds, again in a straight
    // line.
    Frames(6);
    EXPECT_NEAR(menuSource->volume(), 1.0f - 0.6f / controller.musicFadeSeconds, 1e-4f);
    // 1.6 s since the change. The menu clip lasts 10 s and is far from its end, so it is the fade
    // that stopped it.
    Frames(10);
    EXPECT_FALSE(menuSource->isPlaying()) << "faded out and stopped";
    const float time =
        controller.transform().Find("location")->gameObject().GetComponent<Engine::AudioSource>()->time();

    // Asking for the music that already plays must change nothing. A restart would set the time
    // back to about one frame and add a second "location" to the started list.
    controller.PlayMusic(location);
    Frames(1);
    Engine::AudioSource* locationSource =
        controller.transform().Find("location")->gameObject().GetComponent<Engine::AudioSource>();
    EXPECT_GT(locationSource->time(), time) << "not started again";
    EXPECT_EQ(recorder->started, (std::vector<std::string>{"menu", "location"}));
}

} // namespace
