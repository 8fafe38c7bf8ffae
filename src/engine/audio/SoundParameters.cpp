/*
 * Turns a JSON recipe into SoundParameters and works out note pitches and lengths. FromJson goes
 * in two stages: the Read helpers check JSON types and copy the keys that are present, then
 * CheckSound tests the ranges of the finished values. A helper that fails sets `error` and returns
 * false, so chains of && stop at the first problem. A recipe is either flat, with one layer's keys
 * at its top level, or has a "layers" list; Layers() hides that difference from the checks and the
 * length code.
 */
#include "engine/audio/SoundParameters.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fmt/format.h>

namespace Engine {
namespace {

constexpr float MaxFrequency = 20000.0f;
constexpr float MaxDuration = 60.0f;
constexpr float MaxEchoDelay = 2.0f;
// Must stay below 1: repeats then fade out, and the logarithm that EchoTail divides by is not
// zero.
constexpr float MaxEchoFeedback = 0.95f;
constexpr float MaxModulationRate = 50.0f;
constexpr std::size_t MaxHarmonics = 16;
constexpr int MaxNoteSteps = 64;
constexpr const char* VolumeProblem = "volume, amounts and sustain must be from 0 to 1";
/// Keys of a layer; a recipe with "layers" must not have them at its top level.
constexpr const char* LayerKeys[] = {"start", "duration", "level",  "tone",
                                     "noise", "envelope", "filter", "tremolo"};

bool ReadFloat(const nlohmann::json& object, const char* key, float& value, std::string& error) {
    const auto it = object.find(key);
    // A missing key is no error and leaves `value` as it was, so whatever the caller put there is
    // the default. ReadTone uses this for the end frequency.
    if (it == object.end()) {
        return true;
    }
    // Tested before get<float>(), which throws on a value of another type.
    if (!it->is_number()) {
        error = fmt::format("\"{0}\" must be a number", key);
        return false;
    }
    value = it->get<float>();
    return true;
}

bool ReadObject(const nlohmann::json& object, const char* key, const nlohmann::json*& found,
                std::string& error) {
    // A missing key gives true with `found` null, so callers must test both. When set, the pointer
    // refers into the JSON document and lives no longer than it.
    found = nullptr;
    const auto it = object.find(key);
    if (it == object.end()) {
        return true;
    }
    if (!it->is_object()) {
        error = fmt::format("\"{0}\" must be an object", key);
        return false;
    }
    found = &*it;
    return true;
}

bool ReadWaveform(const nlohmann::json& tone, Waveform& waveform, std::string& error) {
    const auto it = tone.find("waveform");
    if (it == tone.end()) {
        return true;
    }
    // A value that is not a string matches no waveform and ends in the error branch, where dump()
    // can print any JSON type.
    const std::string text = it->is_string() ? it->get<std::string>() : std::string();
    if (text == "sine") {
        waveform = Waveform::Sine;
    } else if (text == "square") {
        waveform = Waveform::Square;
    } else if (text == "triangle") {
        waveform = Waveform::Triangle;
    } else if (text == "saw") {
        waveform = Waveform::Saw;
    } else {
        error = fmt::format("unknown waveform \"{0}\" (sine, square, triangle or saw)", it->dump());
        return false;
    }
    return true;
}

/// Reads `key` as one of two words; the first is the default.
template <class Enum>
bool ReadChoice(const nlohmann::json& object, const char* key, Enum& value, const char* first,
                const char* second, Enum secondValue, std::string& error) {
    const auto it = object.find(key);
    if (it == object.end()) {
        return true;
    }
    const std::string text = it->is_string() ? it->get<std::string>() : std::string();
    if (text == second) {
        value = secondValue;
        return true;
    }
    // The first word is accepted without writing anything, so `value` must already hold that
    // choice on entry.
    if (text != first) {
        error = fmt::format("\"{0}\" must be \"{1}\" or \"{2}\"", key, first, second);
        return false;
    }
    return true;
}

std::string NoteProblem(const nlohmann::json& note) {
    return fmt::format("note {0} must be a frequency from 0 to {1} Hz or a note name such as \"A4\" or "
                       "\"C#5:2\" (\"-\" is a rest)",
                       note.dump(), MaxFrequency);
}

/// One frequency of a note: a number of Hz, or a name; `steps` receives a ":N" length when one is written.
bool ReadPitch(const nlohmann::json& note, std::vector<float>& frequencies, int* steps, std::string& error) {
    if (note.is_number()) {
        const float hz = note.get<float>();
        // Written as a negated range so that NaN, for which both comparisons are false, is refused
        // too.
        if (!(hz >= 0.0f && hz <= MaxFrequency)) {
            error = NoteProblem(note);
            return false;
        }
        // 0 Hz is a rest: nothing is added, and the note keeps its steps without a frequency.
        if (hz > 0.0f) {
            frequencies.push_back(hz);
        }
        return true;
    }
    if (!note.is_string()) {
        error = NoteProblem(note);
        return false;
    }
    // The view points at the string inside the JSON value. A copy made with get<std::string>()
    // would be gone after this line.
    std::string_view text = note.get_ref<const std::string&>();
    if (const auto colon = text.find(':'); colon != std::string_view::npos) {
        const std::string_view length = text.substr(colon + 1);
        int value = 0;
        const auto [end, ec] = std::from_chars(length.data(), length.data() + length.size(), value);
        // The number must fill the whole rest of the text, so "A4:2x" and "A4:" are refused while
        // "C#5:2" gives 2 steps and leaves "C#5" as the name. `steps` is null for a pitch inside a
        // chord, where a length of its own is an error.
        if (steps == nullptr || ec != std::errc() || end != length.data() + length.size() || value < 1 ||
            value > MaxNoteSteps) {
            error = NoteProblem(note);
            return false;
        }
        *steps = value;
        text = text.substr(0, colon);
    }
    // Checked after the length is cut off, so "-:4" is a rest of four steps.
    if (text == "-" || text == "rest") {
        return true;
    }
    const auto hz = NoteFrequency(text);
    if (!hz || *hz > MaxFrequency) {
        error = NoteProblem(note);
        return false;
    }
    frequencies.push_back(*hz);
    return true;
}

bool ReadNote(const nlohmann::json& entry, SoundNote& note, std::string& error) {
    if (entry.is_array()) {
        // All pitches go into the same note and sound together. An empty array leaves the note
        // without a frequency, like a rest.
        for (const auto& pitch : entry) {
            if (!ReadPitch(pitch, note.frequencies, nullptr, error)) {
                return false;
            }
        }
        return true;
    }
    if (entry.is_object()) {
        const auto chord = entry.find("chord");
        const auto steps = entry.find("steps");
        if (chord == entry.end() || !chord->is_array()) {
            error = "a note written as an object needs a \"chord\" array (and may give \"steps\")";
            return false;
        }
        if (steps != entry.end()) {
            // The integer test comes first, so 1.5 or a text is refused before get<int>() runs.
            if (!steps->is_number_integer() || steps->get<int>() < 1 || steps->get<int>() > MaxNoteSteps) {
                error = fmt::format("\"steps\" must be a whole number from 1 to {0}", MaxNoteSteps);
                return false;
            }
            note.steps = steps->get<int>();
        }
        // The chord is known to be an array here, so this call takes the array branch and goes no
        // deeper.
        return ReadNote(*chord, note, error);
    }
    return ReadPitch(entry, note.frequencies, &note.steps, error);
}

bool ReadModulation(const nlohmann::json& object, const char* key, SoundModulation& modulation,
                    std::string& error) {
    const nlohmann::json* found = nullptr;
    if (!ReadObject(object, key, found, error)) {
        return false;
    }
    return found == nullptr || (ReadFloat(*found, "rate", modulation.rate, error) &&
                                ReadFloat(*found, "depth", modulation.depth, error));
}

bool ReadTone(const nlohmann::json& json, SoundLayer& layer, std::string& error) {
    const nlohmann::json* tone = nullptr;
    if (!ReadObject(json, "tone", tone, error)) {
        return false;
    }
    if (tone == nullptr) {
        // Without a "tone" the layer's tone is turned off, whatever the default amount is; noise
        // can still sound.
        layer.toneAmount = 0.0f;
        return true;
    }
    if (!ReadWaveform(*tone, layer.waveform, error) ||
        !ReadFloat(*tone, "frequency", layer.frequency, error)) {
        return false;
    }
    // Has to sit between the two reads. With only "frequency": 440 the end is 440 as well and the
    // pitch does not move; a "frequencyEnd" of 220 then overwrites it and gives a sweep.
    layer.frequencyEnd = layer.frequency;
    if (!ReadFloat(*tone, "frequencyEnd", layer.frequencyEnd, error) ||
        !ReadFloat(*tone, "amount", layer.toneAmount, error) ||
        !ReadChoice(*tone, "sweep", layer.sweep, "linear", "exponential", SweepCurve::Exponential, error) ||
        !ReadModulation(*tone, "vibrato", layer.vibrato, error)) {
        return false;
    }
    // Harmonic levels are range-checked while they are read, because CheckLayer does not look at
    // them.
    if (const auto harmonics = tone->find("harmonics"); harmonics != tone->end()) {
        if (!harmonics->is_array() || harmonics->empty() || harmonics->size() > MaxHarmonics) {
            error = fmt::format("\"harmonics\" must be a list of 1 to {0} levels", MaxHarmonics);
            return false;
        }
        for (const auto& level : *harmonics) {
            if (!level.is_number() || level.get<float>() < 0.0f || level.get<float>() > 1.0f) {
                error = fmt::format("harmonic level {0} must be a number from 0 to 1", level.dump());
                return false;
            }
            layer.harmonics.push_back(level.get<float>());
        }
    }
    const auto notes = tone->find("notes");
    if (notes == tone->end()) {
        return true;
    }
    if (!notes->is_array()) {
        error = "\"notes\" must be an array of frequencies or note names";
        return false;
    }
    for (const auto& entry : *notes) {
        // A new note for each entry, so frequencies and steps do not carry over from the one
        // before.
        SoundNote note;
        if (!ReadNote(entry, note, error)) {
            return false;
        }
        layer.notes.push_back(std::move(note));
    }
    return true;
}

bool ReadEnvelope(const nlohmann::json& json, SoundLayer& layer, std::string& error) {
    const nlohmann::json* envelope = nullptr;
    if (!ReadObject(json, "envelope", envelope, error)) {
        return false;
    }
    return envelope == nullptr || (ReadFloat(*envelope, "attack", layer.attack, error) &&
                                   ReadFloat(*envelope, "decay", layer.decay, error) &&
                                   ReadFloat(*envelope, "sustain", layer.sustain, error) &&
                                   ReadFloat(*envelope, "release", layer.release, error) &&
                                   ReadChoice(*envelope, "curve", layer.curve, "linear", "exponential",
                                              EnvelopeCurve::Exponential, error));
}

bool ReadNoiseAndFilter(const nlohmann::json& json, SoundLayer& layer, std::string& error) {
    if (const auto noise = json.find("noise"); noise != json.end()) {
        if (!noise->is_object() || !ReadFloat(*noise, "amount", layer.noiseAmount, error)) {
            // ReadFloat has already written its own reason for a bad amount; the general text is
            // only for a "noise" that is not an object. This counts on `error` being empty on
            // entry.
            error = error.empty() ? "\"noise\" must be an object with an \"amount\"" : error;
            return false;
        }
    }
    const nlohmann::json* filter = nullptr;
    if (!ReadObject(json, "filter", filter, error)) {
        return false;
    }
    return filter == nullptr || (ReadFloat(*filter, "lowpass", layer.lowpass, error) &&
                                 ReadFloat(*filter, "highpass", layer.highpass, error));
}

bool ReadLayer(const nlohmann::json& json, SoundLayer& layer, std::string& error) {
    // Serves both a flat recipe's top level and one entry of "layers". The order decides which
    // problem is reported when there are several.
    return ReadFloat(json, "start", layer.start, error) &&
           ReadFloat(json, "duration", layer.duration, error) &&
           ReadFloat(json, "level", layer.level, error) && ReadTone(json, layer, error) &&
           ReadNoiseAndFilter(json, layer, error) && ReadEnvelope(json, layer, error) &&
           ReadModulation(json, "tremolo", layer.tremolo, error);
}

bool InRange(float value, float lo, float hi) {
    // NaN is out of every range, since both comparisons with it are false.
    return value >= lo && value <= hi;
}

std::optional<std::string> CheckLayer(const SoundLayer& layer) {
    if (!(layer.duration > 0.0f && layer.duration <= MaxDuration)) {
        return fmt::format("\"duration\" must be above 0 and at most {0} seconds", MaxDuration);
    }
    // Tested even for a layer without a tone, so later code can count on positive frequencies in
    // each accepted layer.
    if (!(layer.frequency > 0.0f && layer.frequency <= MaxFrequency && layer.frequencyEnd > 0.0f &&
          layer.frequencyEnd <= MaxFrequency)) {
        return fmt::format("tone frequencies must be above 0 and at most {0} Hz", MaxFrequency);
    }
    // With notes, `duration` is only one step, so the product needs its own limit: 0.5 s over 130
    // steps is 65 s and is refused although 0.5 s is fine by itself.
    if (!InRange(layer.start, 0.0f, MaxDuration) || layer.start + layer.Length() > MaxDuration) {
        return fmt::format("the sound lasts longer than {0} seconds", MaxDuration);
    }
    const float amounts[] = {layer.toneAmount, layer.noiseAmount, layer.sustain};
    for (float amount : amounts) {
        if (!InRange(amount, 0.0f, 1.0f)) {
            return std::string(VolumeProblem);
        }
    }
    const float levels[] = {layer.level, layer.tremolo.depth, layer.vibrato.depth};
    for (float level : levels) {
        if (!InRange(level, 0.0f, 1.0f)) {
            return std::string("layer levels and the depths of tremolo and vibrato must be from 0 to 1");
        }
    }
    if (!(layer.attack >= 0.0f && layer.decay >= 0.0f && layer.release >= 0.0f)) {
        return std::string("envelope times must not be negative");
    }
    if (!InRange(layer.lowpass, 0.0f, MaxFrequency) || !InRange(layer.highpass, 0.0f, MaxFrequency)) {
        return fmt::format("filter cut-offs must be from 0 (none) to {0} Hz", MaxFrequency);
    }
    if (!InRange(layer.tremolo.rate, 0.0f, MaxModulationRate) ||
        !InRange(layer.vibrato.rate, 0.0f, MaxModulationRate)) {
        return fmt::format("tremolo and vibrato rates must be from 0 to {0} Hz", MaxModulationRate);
    }
    return std::nullopt;
}

std::optional<std::string> CheckSound(const SoundParameters& p) {
    if (!InRange(p.volume, 0.0f, 1.0f)) {
        return std::string(VolumeProblem);
    }
    if (!InRange(p.echo.delay, 0.0f, MaxEchoDelay) || !InRange(p.echo.feedback, 0.0f, MaxEchoFeedback) ||
        !InRange(p.echo.mix, 0.0f, 1.0f)) {
        return fmt::format("an echo needs a delay up to {0} s, a feedback up to {1} and a mix from 0 to 1",
                           MaxEchoDelay, MaxEchoFeedback);
    }
    // Holds at least one layer, as a flat recipe is returned as a single one, so both forms pass
    // the same checks.
    const auto layers = p.Layers();
    for (std::size_t i = 0; i < layers.size(); ++i) {
        if (auto problem = CheckLayer(layers[i])) {
            // A layer number, counted from 1, is added only when the recipe has a list; in a flat
            // one it would mean nothing to the reader.
            return p.layers.empty() ? *problem : fmt::format("layer {0}: {1}", i + 1, *problem);
        }
    }
    return std::nullopt;
}

bool ReadLayers(const nlohmann::json& json, SoundParameters& p, std::string& error) {
    const auto it = json.find("layers");
    if (it == json.end()) {
        // SoundParameters is itself a SoundLayer, so the flat form is read straight into it.
        // `p.layers` stays empty, which is how the other functions recognise this form.
        return ReadLayer(json, p, error);
    }
    if (!it->is_array() || it->empty()) {
        error = "\"layers\" must be a list of layer objects";
        return false;
    }
    // Layers() returns just the list when there is one, so a layer key at the top level would have
    // no effect. It is reported instead of being dropped silently.
    for (const char* key : LayerKeys) {
        if (json.contains(key)) {
            error = fmt::format("\"{0}\" belongs in a layer when the sound has \"layers\"", key);
            return false;
        }
    }
    for (std::size_t i = 0; i < it->size(); ++i) {
        const auto& entry = (*it)[i];
        // Starts from the defaults each time, so a key missing in one layer does not inherit the
        // value of the layer before.
        SoundLayer layer;
        if (!entry.is_object() || !ReadLayer(entry, layer, error)) {
            // An entry that is not an object leaves `error` empty and gets the fixed text;
            // otherwise the reader's reason is kept behind the layer number.
            error = fmt::format("layer {0}: {1}", i + 1, error.empty() ? "must be an object" : error);
            return false;
        }
        p.layers.push_back(std::move(layer));
    }
    return true;
}

bool ReadEcho(const nlohmann::json& json, SoundParameters& p, std::string& error) {
    const nlohmann::json* echo = nullptr;
    if (!ReadObject(json, "echo", echo, error)) {
        return false;
    }
    return echo == nullptr || (ReadFloat(*echo, "delay", p.echo.delay, error) &&
                               ReadFloat(*echo, "feedback", p.echo.feedback, error) &&
                               ReadFloat(*echo, "mix", p.echo.mix, error));
}

} // namespace

std::optional<float> NoteFrequency(std::string_view noteName) {
    static constexpr int Semitones[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G from C
    // At least two characters are needed, a letter and an octave, which also means `rest` below is
    // not empty when its front is read.
    if (noteName.size() < 2 || noteName.front() < 'A' || noteName.front() > 'G') {
        return std::nullopt;
    }
    // Octaves begin at C, so the table is indexed by letter but counts from C: 'A' is entry 0 and
    // gives 9, 'C' is entry 2 and gives 0.
    int semitone = Semitones[noteName.front() - 'A'];
    std::string_view rest = noteName.substr(1);
    if (rest.front() == '#') {
        // May leave the range 0 to 11, which the sum below carries into the next octave: "B#4" is
        // 60 + 12 = 72, the same as "C5", and "Cb4" is 59, the same as "B3".
        ++semitone;
        rest.remove_prefix(1);
    } else if (rest.front() == 'b') {
        --semitone;
        rest.remove_prefix(1);
    }
    int octave = 0;
    const auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), octave);
    // After "C#" nothing is left to parse, and trailing characters as in "A4x" stop the parser
    // early; neither is a note.
    if (rest.empty() || ec != std::errc() || end != rest.data() + rest.size() || octave < -1 || octave > 9) {
        return std::nullopt;
    }
    const int midi = (octave + 1) * 12 + semitone;
    // Equal temperament from A4, which is number 69 at 440 Hz: "A4" is 5 * 12 + 9 = 69. "A5" is
    // 81, twelve semitones higher, and gives 880 Hz.
    return static_cast<float>(440.0 * std::pow(2.0, (midi - 69) / 12.0));
}

float SoundLayer::Length() const {
    if (notes.empty()) {
        return duration;
    }
    int steps = 0;
    for (const SoundNote& note : notes) {
        // Each note lasts `duration` times its steps: with 0.25 s and notes of 1, 1 and 2 steps
        // the layer is 1 s long.
        steps += note.steps;
    }
    return duration * static_cast<float>(steps);
}

std::vector<SoundLayer> SoundParameters::Layers() const {
    if (!layers.empty()) {
        return layers;
    }
    // Copies only the SoundLayer part of this object into a list of one.
    return {static_cast<const SoundLayer&>(*this)};
}

float SoundParameters::TotalDuration() const {
    float end = 0.0f;
    for (const SoundLayer& layer : Layers()) {
        // Layers overlap, so the latest end counts and not the sum: one from 0 to 1 s and one of
        // 0.25 s starting at 0.5 s make 1 s.
        end = std::max(end, layer.start + layer.Length());
    }
    return end;
}

float SoundParameters::EchoTail() const {
    if (!echo.Active()) {
        return 0.0f;
    }
    // Repeats until they have fallen below 1 % of the sound.
    const int repeats = echo.feedback <= 0.0f
                            ? 1
                            : 1 + static_cast<int>(std::ceil(std::log(0.01f) / std::log(echo.feedback)));
    // A feedback of 0.5 needs 6.64 halvings to reach 1 %, rounded up to 7 plus the first repeat,
    // so 8; with a delay of 0.25 s the tail is 2 s. At 0.95 it would be 91 repeats and 22.75 s,
    // which the limit of 4 s cuts off. Zero feedback is handled apart because its logarithm is
    // infinite.
    return std::min(echo.delay * static_cast<float>(repeats), 2.0f * MaxEchoDelay);
}

std::optional<SoundParameters> SoundParameters::FromJson(const nlohmann::json& json, std::string& error) {
    if (!json.is_object()) {
        error = "the sound must be a JSON object";
        return std::nullopt;
    }
    SoundParameters p;
    const auto name = json.find("name");
    // The name is the one required key here, so a missing one is an error, unlike "loop" and
    // "volume", which keep their defaults.
    if (name == json.end() || !name->is_string() || name->get<std::string>().empty()) {
        error = "\"name\" must be a non-empty text";
        return std::nullopt;
    }
    p.name = name->get<std::string>();
    if (const auto loop = json.find("loop"); loop != json.end()) {
        if (!loop->is_boolean()) {
            error = "\"loop\" must be true or false";
            return std::nullopt;
        }
        p.loop = loop->get<bool>();
    }
    if (!ReadFloat(json, "volume", p.volume, error) || !ReadEcho(json, p, error) ||
        !ReadLayers(json, p, error)) {
        return std::nullopt;
    }
    // Comes after all reading, because the length check needs the complete list of notes and the
    // end frequency after its default was filled in.
    if (auto problem = CheckSound(p)) {
        error = *problem;
        return std::nullopt;
    }
    return p;
}

} // namespace Engine
