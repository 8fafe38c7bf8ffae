#include "engine/audio/SoundSynthesizer.h"

#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/SoundParameters.h"
#include "engine/platform/ContentPath.h"
#include "support/LogCapture.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

using namespace Engine;
using nlohmann::json;

SoundParameters Parse(const std::string& text) {
    std::string error;
    auto p = SoundParameters::FromJson(json::parse(text), error);
    EXPECT_TRUE(p.has_value()) << error;
    return p.value_or(SoundParameters{});
}

float Peak(const AudioClip& clip, std::size_t from, std::size_t to) {
    float peak = 0.0f;
    for (std::size_t i = from; i < to && i < clip.data().size(); ++i) {
        peak = std::max(peak, std::fabs(clip.data()[i]));
    }
    return peak;
}

TEST(SoundParametersTest, RejectsBadRecipesWithTheReason) {
    const struct {
        const char* json;
        const char* error;
    } cases[] = {
        {R"([])", "the sound must be a JSON object"},
        {R"({"duration": 1})", "\"name\" must be a non-empty text"},
        {R"({"name": "a", "duration": 0})", "\"duration\" must be above 0 and at most 60 seconds"},
        {R"({"name": "a", "duration": "long"})", "\"duration\" must be a number"},
        {R"({"name": "a", "tone": {"waveform": "organ"}})",
         "unknown waveform \"\"organ\"\" (sine, square, triangle or saw)"},
        {R"({"name": "a", "tone": {"frequency": -5}})",
         "tone frequencies must be above 0 and at most 20000 Hz"},
        {R"({"name": "a", "volume": 2})", "volume, amounts and sustain must be from 0 to 1"},
        {R"({"name": "a", "envelope": {"attack": -1}})", "envelope times must not be negative"},
        {R"({"name": "a", "tone": {"notes": [440, "C"]}})",
         "note \"C\" must be a frequency from 0 to 20000 Hz or a note name such as \"A4\" or \"C#5:2\" "
         "(\"-\" is "
         "a rest)"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(SoundParameters::FromJson(json::parse(c.json), error).has_value()) << c.json;
        EXPECT_EQ(error, c.error) << c.json;
    }
}

TEST(SoundSynthesizerTest, ClipHasTheLengthOfItsNotesAndIsTheSameEveryTime) {
    const SoundParameters p = Parse(
        R"({"name": "tune", "duration": 0.1, "tone": {"notes": [440, 0, 660]}, "noise": {"amount": 0.3}})");
    const auto a = SoundSynthesizer::Synthesize(p, 8000);
    const auto b = SoundSynthesizer::Synthesize(p, 8000);
    EXPECT_EQ(a->samples(), 2400);
    EXPECT_NEAR(a->length(), 0.3f, 1e-6f);
    EXPECT_EQ(a->data(), b->data());
    EXPECT_GT(Peak(*a, 0, 800), 0.1f);
    EXPECT_EQ(Peak(*a, 800, 1600), 0.0f); // the rest is silent, noise included
    EXPECT_LE(Peak(*a, 0, 2400), 1.0f);
}

TEST(SoundSynthesizerTest, EnvelopeRisesDecaysHoldsAndReleases) {
    SoundParameters p;
    p.attack = 0.1f;
    p.decay = 0.1f;
    p.sustain = 0.5f;
    p.release = 0.2f;
    const struct {
        float t;
        float level;
    } points[] = {{0.0f, 0.0f}, {0.05f, 0.5f}, {0.1f, 1.0f}, {0.15f, 0.75f},
                  {0.5f, 0.5f}, {0.9f, 0.25f}, {1.0f, 0.0f}};
    for (const auto& point : points) {
        EXPECT_NEAR(SoundSynthesizer::Envelope(p, point.t, 1.0f), point.level, 1e-5f) << point.t;
    }
    // Too long for a 0.2 s note: shrunk in proportion, still peaks at the end of the attack.
    EXPECT_NEAR(SoundSynthesizer::Envelope(p, 0.05f, 0.2f), 1.0f, 1e-5f);
}

TEST(AudioClipLibraryTest, LoadsGoodRecipesAndReportsBadFilesByName) {
    const auto folder = std::filesystem::temp_directory_path() / "tw_audio_library_test";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "good.json") << R"({"name": "good", "duration": 0.05})";
    std::ofstream(folder / "broken.json") << R"({"name": )";
    std::ofstream(folder / "twin.json") << R"({"name": "good", "duration": 0.1})";
    std::ofstream(folder / "notes.txt") << "not a sound";

    TestSupport::LogCapture log;
    AudioClipLibrary library;
    EXPECT_EQ(library.LoadFolder(folder, 8000), 1);
    ASSERT_NE(library.Get("good"), nullptr);
    EXPECT_EQ(library.Get("good")->samples(), 400);
    EXPECT_EQ(library.Get("missing"), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error,
                             "AudioClipLibrary: " + (folder / "broken.json").string() + ": not valid JSON"));
    EXPECT_EQ(log.Count(LogType::Error), 2u);
    std::filesystem::remove_all(folder);
}

TEST(AudioClipLibraryTest, ShippedSoundsAllLoad) {
    TestSupport::LogCapture log;
    AudioClipLibrary library;
    const int loaded = library.LoadFolder(ContentPath::Get("audio"), 8000);
    EXPECT_GE(loaded, 10);
    EXPECT_EQ(log.Count(LogType::Error), 0u);
    for (const char* name : {"merge", "spawn", "button_click", "music_theme"}) {
        EXPECT_NE(library.Get(name), nullptr) << name;
    }
}

} // namespace
