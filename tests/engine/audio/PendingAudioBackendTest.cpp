/*
 * Tests a backend that opens the real one on a probe thread and accepts calls meanwhile. The
 * fixture supplies both factories: a probe that blocks on a promise, then yields a recording
 * backend or an error, and a fallback that notes the reason it was given. A test can therefore act
 * before the device is open, release the probe, wait for it to settle and compare what was passed
 * on. Releasing has to come before waiting, or the wait would not end.
 */
#include "engine/audio/PendingAudioBackend.h"

#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SoundParameters.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/core/Runtime.h"
#include "support/RecordingAudioBackend.h"

#include <chrono>
#include <future>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace Engine;
using AudioTests::RecordingAudioBackend;

std::shared_ptr<const AudioClip> Clip(const std::string& name) {
    SoundParameters parameters;
    parameters.name = name;
    parameters.duration = 0.05f;
    return SoundSynthesizer::Synthesize(parameters, 22050);
}

/// A probe that ends when the test says so, with a recording backend or with a failure.
class PendingAudioBackendTest : public ::testing::Test {
protected:
    std::unique_ptr<PendingAudioBackend> Make(bool opens) {
        // A promise gives out its future once, so a test can call Make a single time. The shared
        // future can be copied along with the lambda that holds it.
        auto gate = release.get_future().share();
        return std::make_unique<PendingAudioBackend>(
            [this, gate, opens](std::string& error) -> std::unique_ptr<IAudioBackend> {
                gate.wait();
                if (!opens) {
                    error = "no device";
                    return nullptr;
                }
                auto backend = std::make_unique<RecordingAudioBackend>();
                // Written while the probe runs, so tests read it after WaitUntilSettled or after
                // the backend is destroyed.
                recording = backend.get();
                return backend;
            },
            [this](const std::string& error) -> std::unique_ptr<IAudioBackend> {
                fallbackReasons.push_back(error);
                return std::make_unique<NullAudioBackend>();
            });
    }

    // Destroying the backend waits for the probe, so each test has to set this before its backend
    // goes out of scope, or it would hang.
    std::promise<void> release;
    RecordingAudioBackend* recording = nullptr;
    std::vector<std::string> fallbackReasons;
};

TEST_F(PendingAudioBackendTest, VoicesStartedDuringTheProbePlayOnceTheDeviceIsOpen) {
    auto backend = Make(true);
    backend->Start(1, Clip("music"), true, 0.4f);
    backend->Start(2, Clip("click"), false, 1.0f);
    backend->Start(3, Clip("coin"), false, 1.0f);
    backend->SetVolume(1, 0.6f);
    backend->Stop(2); // over before the device opened: never heard
    EXPECT_FALSE(backend->IsSettled());
    EXPECT_EQ(backend->Describe(), "opening the audio device");

    release.set_value();
    backend->WaitUntilSettled();
    ASSERT_NE(recording, nullptr);
    // The click was stopped while waiting, so it is left out, and the other two keep their order.
    EXPECT_EQ(recording->started, (std::vector<std::string>{"music", "coin"}));
    // The voice was started at 0.4; the later 0.6 set during the wait is the volume that counts.
    EXPECT_FLOAT_EQ(recording->volumes[1], 0.6f);
    EXPECT_EQ(backend->Describe(), "recording");

    backend->Start(4, Clip("hit"), false, 1.0f);
    backend->Stop(1);
    EXPECT_EQ(recording->started.back(), "hit");
    // Voice 2 was stopped before the device opened, so the recorder hears of voice 1 alone.
    EXPECT_EQ(recording->stopped, std::vector<int>{1});
    EXPECT_TRUE(fallbackReasons.empty());
}

TEST_F(PendingAudioBackendTest, AFailedProbeFallsBackOnceWithItsReason) {
    auto backend = Make(false);
    backend->Start(1, Clip("music"), true, 1.0f);
    release.set_value();
    backend->WaitUntilSettled();
    // A start after settling must not ask for the fallback again, so the list below still holds
    // one reason.
    backend->Start(2, Clip("click"), false, 1.0f);
    EXPECT_EQ(fallbackReasons, std::vector<std::string>{"no device"});
    EXPECT_EQ(backend->Describe(), "silent");
}

TEST_F(PendingAudioBackendTest, TheFrameLoopTakesTheResultWithoutAnyVoice) {
    Runtime runtime;
    auto backend = Make(false);
    release.set_value();
    // Frames until the probe's thread has ended (it ends at once once released).
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (fallbackReasons.empty() && std::chrono::steady_clock::now() < deadline) {
        // No voice is started and nobody waits here, so the runtime's frame has to pick up the
        // result. The loop reads fallbackReasons without a lock, which relies on the fallback
        // being made on this thread.
        runtime.Step(0.0f);
        std::this_thread::yield();
    }
    EXPECT_EQ(fallbackReasons, std::vector<std::string>{"no device"});
}

TEST_F(PendingAudioBackendTest, DestroyingItWaitsForTheProbe) {
    auto backend = Make(true);
    // The release comes from a second thread because reset() blocks this one until the probe is
    // done.
    std::thread later([this] { release.set_value(); });
    backend.reset();
    EXPECT_NE(recording, nullptr); // the probe ran to its end before the backend went
    later.join();
}

} // namespace
