/*
 * Checks how the mixer moves group volumes towards a snapshot or a weighted blend of several. A
 * snapshot stores volumes by group name, and a group it does not name counts as full volume. Timed
 * transitions advance as the runtime steps its frames, while a duration of 0 applies the target at
 * once.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "support/LogCapture.h"

#include <array>
#include <gtest/gtest.h>

namespace {

using namespace Engine;

/// The four snapshots of the game's audio switches over a sound and a music group.
class AudioMixerTest : public ::testing::Test {
protected:
    AudioMixerTest() {
        mixer = std::make_shared<AudioMixer>();
        sound = mixer->AddGroup("Sound");
        music = mixer->AddGroup("Music");
        mute = &mixer->AddSnapshot("Mute");
        mute->SetVolume("Sound", 0.0f);
        mute->SetVolume("Music", 0.0f);
        onlyMusic = &mixer->AddSnapshot("OnlyMusic");
        onlyMusic->SetVolume("Sound", 0.0f);
        all = &mixer->AddSnapshot("All");
        audio.AddMixer(mixer);
    }

    // Declared before the audio system, so it is built first and destroyed last.
    Runtime runtime;
    AudioSystem audio{std::make_unique<NullAudioBackend>()};
    std::shared_ptr<AudioMixer> mixer;
    std::shared_ptr<AudioMixerGroup> sound;
    std::shared_ptr<AudioMixerGroup> music;
    // These point at snapshots owned by the mixer, so adding a later snapshot must not move the
    // earlier ones.
    AudioMixerSnapshot* mute = nullptr;
    AudioMixerSnapshot* onlyMusic = nullptr;
    AudioMixerSnapshot* all = nullptr;
};

TEST_F(AudioMixerTest, WeightedTransitionReachesItsVolumesAtTheGivenTimeOfUnscaledFrames) {
    AudioMixerSnapshot* const snapshots[] = {mute, onlyMusic, all};
    // Only OnlyMusic has weight, so the target is sound 0 and music 1.
    const float weights[] = {0.0f, 1.0f, 0.0f};
    mixer->TransitionToSnapshots(snapshots, weights, 0.618034f);
    Time::SetTimeScale(0.0f); // a paused game does not hold the fade

    runtime.StepFrames(3, 0.1f);
    // The fade is linear from 1 to 0: after 0.3 s of 0.618034 s about 0.485 is gone and 0.515
    // remains.
    EXPECT_NEAR(sound->volume(), 1.0f - 0.3f / 0.618034f, 1e-4f);
    EXPECT_FLOAT_EQ(music->volume(), 1.0f);
    EXPECT_TRUE(mixer->isTransitioning());

    runtime.StepFrames(3, 0.1f); // 0.6 s: not there yet
    EXPECT_GT(sound->volume(), 0.0f);
    // The seventh frame reaches 0.7 s, beyond the duration; the volume stops exactly at its target
    // and the transition ends.
    runtime.Step(0.1f);
    EXPECT_FLOAT_EQ(sound->volume(), 0.0f);
    EXPECT_FLOAT_EQ(music->volume(), 1.0f);
    EXPECT_FALSE(mixer->isTransitioning());
}

TEST_F(AudioMixerTest, InstantTransitionAppliesTheBlendOfWeightsAtOnce) {
    AudioMixerSnapshot* const snapshots[] = {mute, all};
    // Weights are divided by their sum, so they need not add up to 1: (1 * 0 + 3 * 1) / 4 = 0.75.
    const float weights[] = {1.0f, 3.0f};
    mixer->TransitionToSnapshots(snapshots, weights, 0.0f);
    EXPECT_FLOAT_EQ(sound->volume(), 0.75f);
    EXPECT_FLOAT_EQ(music->volume(), 0.75f);
    EXPECT_FLOAT_EQ(mixer->master()->volume(), 1.0f); // named by no snapshot: full volume
}

TEST_F(AudioMixerTest, NewTransitionStartsFromWhereTheRunningOneIs) {
    mute->TransitionTo(1.0f);
    runtime.StepFrames(5, 0.1f);
    ASSERT_NEAR(music->volume(), 0.5f, 1e-4f);
    // Half of the one-second fade to Mute has left the volumes at 0.5. The new fade climbs from
    // there and reaches 1 after its own 0.5 s.
    all->TransitionTo(0.5f);
    runtime.StepFrames(5, 0.1f);
    EXPECT_NEAR(music->volume(), 1.0f, 1e-4f);
    EXPECT_NEAR(sound->volume(), 1.0f, 1e-4f);
}

TEST_F(AudioMixerTest, BadWeightsChangeNothing) {
    TestSupport::LogCapture log;
    AudioMixerSnapshot* const snapshots[] = {mute, all};
    // No weight is positive, so there is no blend to form and the volumes stay at 1.
    const float zero[] = {0.0f, -1.0f};
    mixer->TransitionToSnapshots(snapshots, zero, 0.0f);
    const float tooFew[] = {1.0f};
    // One weight for two snapshots is refused with a logged error.
    mixer->TransitionToSnapshots(snapshots, std::span<const float>(tooFew), 0.0f);
    EXPECT_FLOAT_EQ(sound->volume(), 1.0f);
    EXPECT_TRUE(log.Contains(LogType::Error,
                             "AudioMixer: TransitionToSnapshots: snapshots and weights differ in length"));
}

TEST_F(AudioMixerTest, EffectiveVolumeIncludesParentGroups) {
    // Effects hangs under Sound, which hangs under the master group, so the three volumes multiply
    // to 0.2. A group added after the snapshot can still be given a volume in it by name.
    auto effects = mixer->AddGroup("Effects", sound);
    mute->SetVolume("Master", 0.5f);
    mute->SetVolume("Effects", 0.5f);
    mute->SetVolume("Sound", 0.8f);
    mute->TransitionTo(0.0f);
    EXPECT_FLOAT_EQ(effects->EffectiveVolume(), 0.5f * 0.8f * 0.5f);
}

} // namespace
