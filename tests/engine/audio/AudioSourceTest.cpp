/*
 * Drives audio sources through short stretches of simulated time and checks both what they report
 * and what reaches a backend that records its calls. The fixture gives that backend to an
 * AudioSystem and keeps a plain pointer for reading it back. Sources come from new game objects
 * and are never handed the system, so the fixture builds it before a test plays anything. Playback
 * moves on when the runtime is stepped, so the expected times are sums of frame times.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "support/RecordingAudioBackend.h"

#include <gtest/gtest.h>

namespace {

using namespace Engine;

using AudioTests::TestClip;

class AudioSourceTest : public ::testing::Test {
protected:
    AudioSourceTest() {
        auto backend = std::make_unique<AudioTests::RecordingAudioBackend>();
        // Taken before the move below, since the unique_ptr is empty afterwards. The AudioSystem
        // owns the backend, so this pointer is good while audio lives.
        recorder = backend.get();
        audio = std::make_unique<AudioSystem>(std::move(backend));
    }

    AudioSource& NewSource(const std::string& name) {
        return GameObject::Create(name).AddComponent<AudioSource>();
    }

    // Declared first, so it is built before the audio system and destroyed after it.
    Runtime runtime;
    AudioTests::RecordingAudioBackend* recorder = nullptr;
    std::unique_ptr<AudioSystem> audio;
};

TEST_F(AudioSourceTest, PlaysForTheClipLengthOfUnscaledTime) {
    AudioSource& source = NewSource("a");
    source.SetClip(TestClip("hit", 0.25f));
    source.Play();
    Time::SetTimeScale(0.0f);
    EXPECT_TRUE(source.isPlaying());
    // Two frames reach 0.2 s of the 0.25 s clip although the time scale is 0; the third passes the
    // end.
    runtime.StepFrames(2, 0.1f);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.2f, 1e-5f);
    runtime.Step(0.1f);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(recorder->stopped.size(), 1u);
}

TEST_F(AudioSourceTest, LoopingSourceWrapsAndStopsOnlyWhenAsked) {
    AudioSource& source = NewSource("music");
    source.SetClip(TestClip("theme", 0.25f));
    source.SetLoop(true);
    source.Play();
    runtime.StepFrames(3, 0.1f);
    EXPECT_TRUE(source.isPlaying());
    // 0.3 s played less one 0.25 s turn leaves 0.05 s.
    EXPECT_NEAR(source.time(), 0.05f, 1e-5f);
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, DisablingOrDestroyingStops) {
    AudioSource& a = NewSource("a");
    AudioSource& b = NewSource("b");
    for (AudioSource* s : {&a, &b}) {
        s->SetClip(TestClip("long", 5.0f));
        s->Play();
    }
    a.SetEnabled(false);
    DestroyImmediate(b.gameObject());
    EXPECT_EQ(audio->PlayingCount(), 0u);
}

TEST_F(AudioSourceTest, WithoutClipNothingPlays) {
    AudioSource& source = NewSource("empty");
    source.Play();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(recorder->started.empty());
}

TEST_F(AudioSourceTest, BackendHearsSourceVolumeMuteAndGroupVolumes) {
    auto mixer = std::make_shared<AudioMixer>();
    auto group = mixer->AddGroup("Sound");
    auto& quiet = mixer->AddSnapshot("Quiet");
    quiet.SetVolume("Sound", 0.5f);
    audio->AddMixer(mixer);

    AudioSource& source = NewSource("a");
    source.SetClip(TestClip("long", 5.0f));
    source.SetOutputAudioMixerGroup(group);
    source.SetVolume(0.8f);
    source.Play();
    EXPECT_FLOAT_EQ(recorder->volumes.begin()->second, 0.8f);

    quiet.TransitionTo(0.2f);
    runtime.StepFrames(2, 0.1f);
    // The snapshot's 0.2 s transition is complete after two frames: source 0.8 times group 0.5
    // gives 0.4. With a single voice, the first map entry is the one wanted.
    EXPECT_FLOAT_EQ(recorder->volumes.begin()->second, 0.4f);

    source.SetMute(true);
    runtime.Step(0.1f);
    EXPECT_FLOAT_EQ(recorder->volumes.begin()->second, 0.0f);
}

} // namespace
