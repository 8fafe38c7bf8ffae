/*
 * Covers the path of a sound from JSON recipe to samples: parsing with exact error texts, note
 * names, envelopes, rendering of notes, layers, echo, loops and filters, and loading a folder of
 * recipes into a library. Most rendering tests parse a small recipe, render it at 8000 samples a
 * second and measure windows of the result with Peak or StepEnergy. Sample positions follow from
 * times, so 0.1 s is 800 samples. Rendering has to be repeatable, noise included, because clips
 * made separately are compared sample by sample.
 */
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

constexpr int Rate = 8000;

// A recipe that is refused marks the test as failed with the parser's reason, but the test goes on
// with default parameters. Text that is not JSON at all makes json::parse throw instead.
SoundParameters Parse(const std::string& text) {
    std::string error;
    auto p = SoundParameters::FromJson(json::parse(text), error);
    EXPECT_TRUE(p.has_value()) << error;
    return p.value_or(SoundParameters{});
}

// Largest absolute sample in the half-open window from..to. The end is cut to the number of
// samples, so the default means "to the last one". An empty window gives 0, so a check for silence
// also passes when the window lies beyond the sound.
float Peak(const std::vector<float>& samples, std::size_t from = 0, std::size_t to = SIZE_MAX) {
    float peak = 0.0f;
    for (std::size_t i = from; i < std::min(to, samples.size()); ++i) {
        peak = std::max(peak, std::fabs(samples[i]));
    }
    return peak;
}

/// Energy of the sample-to-sample steps: high where the sound has much treble.
double StepEnergy(const std::vector<float>& samples) {
    double energy = 0.0;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        energy += std::pow(samples[i] - samples[i - 1], 2.0);
    }
    return energy;
}

TEST(SoundParametersTest, RejectsBadRecipesWithTheReason) {
    // Each row pairs a recipe with the whole message expected for it, so a change to the wording
    // in the parser has to be made here too. Layers are counted from 1 in the messages: the bad
    // second entry is reported as "layer 2".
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
        {R"({"name": "a", "layers": []})", "\"layers\" must be a list of layer objects"},
        {R"({"name": "a", "layers": [{}, {"duration": 0}]})",
         "layer 2: \"duration\" must be above 0 and at most 60 seconds"},
        {R"({"name": "a", "layers": [3]})", "layer 1: must be an object"},
        {R"({"name": "a", "tone": {}, "layers": [{}]})",
         "\"tone\" belongs in a layer when the sound has \"layers\""},
        {R"({"name": "a", "loop": 1})", "\"loop\" must be true or false"},
        {R"({"name": "a", "echo": {"delay": 0.1, "feedback": 2, "mix": 0.5}})",
         "an echo needs a delay up to 2 s, a feedback up to 0.95 and a mix from 0 to 1"},
        {R"({"name": "a", "tone": {"sweep": "log"}})", "\"sweep\" must be \"linear\" or \"exponential\""},
        {R"({"name": "a", "envelope": {"curve": "steep"}})",
         "\"curve\" must be \"linear\" or \"exponential\""},
        {R"({"name": "a", "tone": {"harmonics": [1, 2]}})", "harmonic level 2 must be a number from 0 to 1"},
        {R"({"name": "a", "filter": {"lowpass": 30000}})",
         "filter cut-offs must be from 0 (none) to 20000 Hz"},
        {R"({"name": "a", "tremolo": {"rate": 4, "depth": 1.5}})",
         "layer levels and the depths of tremolo and vibrato must be from 0 to 1"},
        {R"({"name": "a", "tone": {"notes": ["C4:0"]}})",
         "note \"C4:0\" must be a frequency from 0 to 20000 Hz or a note name such as \"A4\" or \"C#5:2\" "
         "(\"-\" "
         "is a rest)"},
        {R"({"name": "a", "tone": {"notes": [{"steps": 2}]}})",
         "a note written as an object needs a \"chord\" array (and may give \"steps\")"},
    };
    for (const auto& c : cases) {
        // Fresh for each row, so a message left over from the row before cannot satisfy the
        // comparison.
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
    // The duration is that of one note, not of the tune: three notes of 0.1 s at 8000 Hz make 3 *
    // 800 = 2400 samples.
    EXPECT_EQ(a->samples(), 2400);
    EXPECT_NEAR(a->length(), 0.3f, 1e-6f);
    // Compares the full sample data of two separate renders, so the noise must come out the same
    // each time.
    EXPECT_EQ(a->data(), b->data());
    EXPECT_GT(Peak(a->data(), 0, 800), 0.1f);
    EXPECT_EQ(Peak(a->data(), 800, 1600), 0.0f); // the rest is silent, noise included
    EXPECT_LE(Peak(a->data(), 0, 2400), 1.0f);
}

TEST(SoundSynthesizerTest, EnvelopeRisesDecaysHoldsAndReleases) {
    SoundParameters p;
    p.attack = 0.1f;
    p.decay = 0.1f;
    p.sustain = 0.5f;
    // Attack, decay and release add up to 0.4 s. The 0.2 s note checked last has room for half of
    // that, so its attack ends at 0.05 s instead of 0.1 s.
    p.release = 0.2f;
    // For a note of 1 s: at 0.15 the decay is halfway from 1 to 0.5, giving 0.75. The release
    // takes the last 0.2 s, so at 0.9 it is halfway from 0.5 to 0, giving 0.25.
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
    // Clears what an earlier run may have left: the removal at the end is skipped when the
    // ASSERT_NE in between ends the test.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "good.json") << R"({"name": "good", "duration": 0.05})";
    std::ofstream(folder / "broken.json") << R"({"name": )";
    // Valid JSON, but its name is already used by good.json. It accounts for the second of the two
    // errors expected below; the text file is passed over without one.
    std::ofstream(folder / "twin.json") << R"({"name": "good", "duration": 0.1})";
    std::ofstream(folder / "notes.txt") << "not a sound";

    TestSupport::LogCapture log;
    AudioClipLibrary library;
    EXPECT_EQ(library.LoadFolder(folder, 8000), 1);
    ASSERT_NE(library.Get("good"), nullptr);
    // 0.05 s at 8000 Hz is 400 samples. The twin's 0.1 s would give 800, so this shows that
    // good.json's clip is the one kept.
    EXPECT_EQ(library.Get("good")->samples(), 400);
    EXPECT_EQ(library.Get("missing"), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error,
                             "AudioClipLibrary: " + (folder / "broken.json").string() + ": not valid JSON"));
    EXPECT_EQ(log.Count(LogType::Error), 2u);
    std::filesystem::remove_all(folder);
}

TEST(AudioClipLibraryTest, ShippedSoundsAllLoad) {
    // Has to exist before the folder is loaded, so that the errors logged during loading are
    // counted.
    TestSupport::LogCapture log;
    AudioClipLibrary library;
    const int loaded = library.LoadFolder(ContentPath::Get("audio"), 8000);
    EXPECT_GE(loaded, 10);
    EXPECT_EQ(log.Count(LogType::Error), 0u);
    for (const char* name : {"merge", "spawn", "button_click", "music_theme"}) {
        EXPECT_NE(library.Get(name), nullptr) << name;
    }
}

TEST(NoteFrequencyTest, NamesGiveTheEqualTemperedPitch) {
    // Each semitone multiplies the frequency by the twelfth root of 2, counted from A4 at 440 Hz.
    // C4 lies nine semitones lower, at 261.626 Hz. The octave number belongs to the letter before
    // the accidental is applied, so Cb4 is the B just below C4, at 246.942 Hz.
    const struct {
        const char* name;
        float hz;
    } notes[] = {{"A4", 440.0f},    {"C4", 261.626f}, {"C#5", 554.365f}, {"Bb3", 233.082f},
                 {"Cb4", 246.942f}, {"A0", 27.5f},    {"C-1", 8.176f}};
    for (const auto& note : notes) {
        // Stops the test on an empty result, since the next line reads the optional's value
        // without checking.
        ASSERT_TRUE(NoteFrequency(note.name).has_value()) << note.name;
        EXPECT_NEAR(*NoteFrequency(note.name), note.hz, 0.01f) << note.name;
    }
    // Among the refused forms are a lower-case letter, a missing octave, a missing letter,
    // trailing text and the empty string.
    for (const char* bad : {"H2", "C10", "A", "a4", "4", "C#", "E4x", ""}) {
        EXPECT_FALSE(NoteFrequency(bad).has_value()) << bad;
    }
}

TEST(SoundRecipeTest, NotesHoldTheirStepsChordsSoundTogetherAndRestsAreSilent) {
    const SoundParameters p = Parse(R"({"name": "tune", "duration": 0.1, "volume": 0.5,
        "tone": {"notes": ["A4:2", {"chord": ["C4", "E4", "G4"], "steps": 3}, "-"]}})");
    const std::vector<float> samples = SoundSynthesizer::Render(p, Rate);
    // The notes take 2 + 3 + 1 = 6 steps of 0.1 s, 800 samples each. That puts A4 at 0 to 1600,
    // the chord at 1600 to 4000 and the rest at 4000 to 4800.
    ASSERT_EQ(samples.size(), 6u * 800u);
    EXPECT_EQ(SoundSynthesizer::SampleCount(p, Rate), 4800);
    EXPECT_FLOAT_EQ(Peak(samples), 0.5f) << "the loudest sample is the recipe's volume";
    EXPECT_GT(Peak(samples, 1600, 4000), 0.1f) << "the chord";
    EXPECT_EQ(Peak(samples, 4000), 0.0f) << "the rest";
}

TEST(SoundRecipeTest, LayersAreMixedFromTheirStart) {
    const SoundParameters p = Parse(R"({"name": "two", "layers": [
        {"duration": 0.1, "tone": {"frequency": 300}},
        {"start": 0.2, "duration": 0.1, "noise": {"amount": 1}}]})");
    // The second layer starts at 0.2 s and lasts 0.1 s, so the sound ends at 0.3 s, or 2400
    // samples. The layers' durations alone would add up to just 0.2 s.
    EXPECT_FLOAT_EQ(p.TotalDuration(), 0.3f);
    const std::vector<float> samples = SoundSynthesizer::Render(p, Rate);
    ASSERT_EQ(samples.size(), 2400u);
    EXPECT_GT(Peak(samples, 0, 800), 0.1f);
    // The window opens 50 samples after the first layer's end at 800 and closes where the second
    // begins.
    EXPECT_EQ(Peak(samples, 850, 1600), 0.0f) << "nothing between the layers";
    EXPECT_GT(Peak(samples, 1600), 0.1f);
}

TEST(SoundRecipeTest, AOneShotStartsAndEndsAtSilenceAndItsEchoRingsOn) {
    // Attack and release are both 0 and the noise is at full amount, so the envelope itself does
    // not bring the ends to silence. The renderer has to do that for the first and last sample.
    const SoundParameters p = Parse(R"({"name": "hit", "duration": 0.1, "noise": {"amount": 1},
        "envelope": {"attack": 0, "decay": 0, "sustain": 1, "release": 0},
        "echo": {"delay": 0.1, "feedback": 0.5, "mix": 0.5}})");
    const std::vector<float> samples = SoundSynthesizer::Render(p, Rate);
    // The sound fills samples 0 to 800, and the 0.1 s delay puts the first repeat at 800 to 1600.
    // More than 2400 in all means that room is left for further repeats.
    EXPECT_GT(samples.size(), 800u * 3u) << "the echo's repeats follow the sound";
    EXPECT_EQ(static_cast<int>(samples.size()), SoundSynthesizer::SampleCount(p, Rate));
    EXPECT_EQ(samples.front(), 0.0f);
    EXPECT_EQ(samples.back(), 0.0f);
    EXPECT_GT(Peak(samples, 800, 1600), 0.05f) << "the first repeat";
}

TEST(SoundRecipeTest, ALoopJoinsItsEndToItsBeginning) {
    // In its one second the bed makes 101.3 tone cycles and 1.7 tremolo cycles. Neither is a whole
    // number, so simply cutting the sound at its end would not make the two ends meet. The second
    // layer ends at 0.75 + 0.25 = 1 s, so the turn stays at 8000 samples.
    const SoundParameters p = Parse(R"({"name": "bed", "loop": true, "echo": {"delay": 0.25, "feedback": 0.4,
        "mix": 0.5}, "layers": [
        {"duration": 1.0, "tone": {"frequency": 101.3}, "noise": {"amount": 0.3}, "filter": {"lowpass": 400},
         "tremolo": {"rate": 1.7, "depth": 0.5}, "envelope": {"attack": 0, "decay": 0, "sustain": 1, "release": 0}},
        {"start": 0.75, "duration": 0.25, "tone": {"notes": ["A5"]}}]})");
    const std::vector<float> samples = SoundSynthesizer::Render(p, Rate);
    ASSERT_EQ(samples.size(), 8000u) << "one turn: the echo wraps round instead of lengthening it";
    // The largest step inside the loop serves as the yardstick: the step from the last sample back
    // to the first may not be greater.
    float largestStep = 0.0f;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        largestStep = std::max(largestStep, std::fabs(samples[i] - samples[i - 1]));
    }
    EXPECT_LE(std::fabs(samples.front() - samples.back()), largestStep) << "no jump where the loop joins";
    // Without this, a loop faded to silence at both ends would pass the check above.
    EXPECT_GT(std::fabs(samples.front()), 0.01f) << "the bed plays through the join";
}

TEST(SoundRecipeTest, ALowPassFilterTakesTheTrebleOut) {
    // Puts the filter text in as the last member of the recipe, so it has to be a complete
    // "filter" entry without the closing brace. The renders then differ in nothing but the filter.
    const auto noise = [](const char* filter) {
        return SoundSynthesizer::Render(
            Parse(std::string(R"({"name": "n", "duration": 0.5, "noise": {"amount": 1}, )") + filter + "}"),
            Rate);
    };
    const auto open = noise(R"("filter": {})");
    const auto dark = noise(R"("filter": {"lowpass": 300})");
    // Both renders last 0.5 s, so their sums can be compared: a cut-off of 300 Hz has to leave
    // less than 5 percent.
    EXPECT_LT(StepEnergy(dark), StepEnergy(open) * 0.05);
}

TEST(SoundRecipeTest, AnExponentialCurveFallsFasterAtFirst) {
    SoundLayer layer;
    layer.attack = 0.0f;
    // A fall from 1 to 0 over one second, in a 2 s note so that the decay is not shortened. After
    // 0.3 s the straight line stands at 0.7, while the exponential one must already be under 0.25.
    layer.decay = 1.0f;
    layer.sustain = 0.0f;
    layer.release = 0.0f;
    const float linear = SoundSynthesizer::Envelope(layer, 0.3f, 2.0f);
    layer.curve = EnvelopeCurve::Exponential;
    const float exponential = SoundSynthesizer::Envelope(layer, 0.3f, 2.0f);
    EXPECT_NEAR(linear, 0.7f, 1e-5f);
    EXPECT_LT(exponential, 0.25f);
    // The curve still has to arrive at the sustain level when the decay ends, not just approach it
    // from far off.
    EXPECT_NEAR(SoundSynthesizer::Envelope(layer, 0.999f, 2.0f), 0.0f, 0.01f);
}

TEST(SoundRecipeTest, APreparedClipKnowsItsLengthAndMakesItsSamplesWhenFirstRead) {
    const SoundParameters p = Parse(R"({"name": "lazy", "duration": 0.25, "tone": {"frequency": 220}})");
    const auto prepared = SoundSynthesizer::Prepare(p, Rate);
    // Asked before data() is called, because reading the samples is what renders them.
    EXPECT_FALSE(prepared->IsRendered());
    // 0.25 s at 8000 Hz is 2000 samples, a count that follows from the recipe alone.
    EXPECT_EQ(prepared->samples(), 2000);
    EXPECT_FLOAT_EQ(prepared->length(), 0.25f);
    EXPECT_EQ(prepared->data(), SoundSynthesizer::Synthesize(p, Rate)->data());
    EXPECT_TRUE(prepared->IsRendered());
}

} // namespace
