/*
 * Tests how the audio system decides which voices are heard. A voice beyond the limits still gets
 * an id and runs for its clip's length, but the backend is not told of it. The fixture sets small
 * limits, the tests start more voices than those allow, and the counts of playing voices, audible
 * voices and recorded calls are then compared. The last test leaves the limits unset.
 */
#include "engine/audio/AudioSystem.h"
#include "engine/core/Runtime.h"
#include "support/RecordingAudioBackend.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Engine;

using AudioTests::TestClip;

class VoiceLimitsTest : public ::testing::Test {
protected:
    VoiceLimitsTest() {
        auto backend = std::make_unique<AudioTests::RecordingAudioBackend>();
        recorder = backend.get();
        audio = std::make_unique<AudioSystem>(std::move(backend));
        // At most two voices of one clip heard at once, at least 0.04 s between two heard starts
        // of it, and three heard voices in all.
        audio->SetVoiceLimits({2, 0.04f, 3});
    }

    Runtime runtime;
    AudioTests::RecordingAudioBackend* recorder = nullptr;
    std::unique_ptr<AudioSystem> audio;
};

TEST_F(VoiceLimitsTest, ACrowdStrikingInOneFrameIsHeardOnceButEveryVoiceKeepsItsClock) {
    const auto blow = TestClip("blow", 0.2f);
    std::vector<int> voices;
    for (int i = 0; i < 5; ++i) {
        voices.push_back(audio->Play(blow, nullptr, 1.0f, false, false));
    }
    EXPECT_EQ(recorder->started, (std::vector<std::string>{"blow"}));
    EXPECT_EQ(audio->PlayingCount(), 5u);
    EXPECT_EQ(audio->AudibleCount(), 1u);
    EXPECT_TRUE(audio->IsAudible(voices[0]));
    EXPECT_TRUE(audio->IsPlaying(voices[4]));
    EXPECT_FALSE(audio->IsAudible(voices[4]));

    runtime.Step(0.05f); // past the retrigger time: the blow is heard again
    audio->Play(blow, nullptr, 1.0f, false, false);
    runtime.Step(0.05f);
    // At 0.1 s the retrigger time has passed again, but the voices from 0 and 0.05 s still sound
    // for their 0.2 s, so the limit per clip holds this one back.
    audio->Play(blow, nullptr, 1.0f, false, false); // two of this clip are heard already
    EXPECT_EQ(recorder->started, (std::vector<std::string>{"blow", "blow"}));

    // The last voice began at 0.1 s and ends at 0.3 s, which these four frames reach.
    runtime.StepFrames(4, 0.05f); // every voice ends on its own clock; only the heard ones reach the backend
    EXPECT_EQ(audio->PlayingCount(), 0u);
    EXPECT_EQ(recorder->stopped.size(), 2u);
}

TEST_F(VoiceLimitsTest, NoMoreThanTheTotalAreHeardAtOnce) {
    audio->Play(TestClip("a", 1.0f), nullptr, 1.0f, true, false);
    audio->Play(TestClip("b", 1.0f), nullptr, 1.0f, false, false);
    audio->Play(TestClip("c", 1.0f), nullptr, 1.0f, false, false);
    // Four different clips, so neither the limit per clip nor the retrigger time applies; the
    // total of three holds this one back.
    const int fourth = audio->Play(TestClip("d", 1.0f), nullptr, 1.0f, false, false);
    EXPECT_EQ(recorder->started, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_FALSE(audio->IsAudible(fourth));
    audio->SetVolume(fourth, 0.5f, false);
    runtime.Step(0.1f);
    EXPECT_FALSE(recorder->volumes.contains(fourth)) << "a held-back voice never reaches the backend";
}

TEST(VoiceLimitsDefaultTest, WithoutLimitsEveryVoiceIsHeard) {
    Runtime runtime;
    auto backend = std::make_unique<AudioTests::RecordingAudioBackend>();
    // Bound before the move. The object stays where it is when its owner changes, so the reference
    // is good while audio lives.
    AudioTests::RecordingAudioBackend& recorder = *backend;
    AudioSystem audio(std::move(backend));
    const auto blow = TestClip("blow", 0.2f);
    for (int i = 0; i < 20; ++i) {
        audio.Play(blow, nullptr, 1.0f, false, false);
    }
    EXPECT_EQ(recorder.started.size(), 20u);
    EXPECT_EQ(audio.AudibleCount(), 20u);
}

} // namespace
