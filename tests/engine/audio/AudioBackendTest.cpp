/*
 * Checks which audio backend gets created under which conditions, and that the SDL_mixer one can
 * carry many voices for the audio system. The tests steer SDL through the SDL_AUDIODRIVER
 * environment variable, which has to be set before a backend is opened and is put back when the
 * test ends.
 */
#include "engine/audio/AudioBackendFactory.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SdlMixerAudioBackend.h"
#include "engine/audio/SoundParameters.h"
#include "engine/audio/SoundSynthesizer.h"
#include "support/LogCapture.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

namespace {

using namespace Engine;

/// Sets an environment variable for the life of the object.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            // Copies the text, because the pointer from getenv may no longer be valid after
            // setenv.
            old_ = old;
        }
        setenv(name, value, 1);
    }
    ~ScopedEnv() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            // A variable that did not exist before is removed again, since an empty value is not
            // the same as none.
            unsetenv(name_);
        }
    }
    // A copy would restore the variable a second time, possibly after someone else had set it.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    // Only the pointer is kept, so the name must outlive the object; the string literals used here
    // do.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(AudioBackendTest, HeadlessIsSilent) {
    const auto backend = AudioBackendFactory::Create(true);
    EXPECT_EQ(backend->Describe(), "silent");
}

TEST(AudioBackendTest, WithoutADeviceTheGameGoesOnSilentAndSaysSoOnce) {
    const ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    TestSupport::LogCapture log;
    const auto first = AudioBackendFactory::Create(false);
    const auto second = AudioBackendFactory::Create(false);
    EXPECT_EQ(first->Describe(), "silent");
    EXPECT_EQ(second->Describe(), "silent");
    EXPECT_LE(log.Count(LogType::Warning), 1u); // once per process: an earlier test may have said it
}

TEST(AudioBackendTest, SdlMixerPlaysClipsOnTheDummyDevice) {
    const ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    std::string error;
    auto backend = SdlMixerAudioBackend::Open(error);
    ASSERT_NE(backend, nullptr) << error;
    EXPECT_NE(backend->Describe().find("SDL_mixer"), std::string_view::npos);

    SoundParameters tone;
    tone.name = "tone";
    tone.duration = 0.05f;
    const std::shared_ptr<const AudioClip> clip = SoundSynthesizer::Synthesize(tone, 22050);
    AudioSystem audio(std::move(backend));
    // More voices than the first channel allocation: the backend grows its channels.
    for (int i = 0; i < 40; ++i) {
        // Even values of i loop, which makes 20 looping and 20 single voices.
        EXPECT_GT(audio.Play(clip, nullptr, 0.5f, i % 2 == 0, false), 0);
    }
    // The clip lasts 0.05 s. After 0.01 s all 40 voices still play; the next update brings the
    // total to 0.06 s, past the end of the single ones.
    audio.Update(0.01f);
    EXPECT_EQ(audio.PlayingCount(), 40u);
    audio.Update(0.05f);
    EXPECT_EQ(audio.PlayingCount(), 20u); // the looping half
}

} // namespace
