#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

enum class Waveform { Sine, Square, Triangle, Saw };
/// How a pitch sweep moves from `frequency` to `frequencyEnd`: evenly in Hz, or evenly in pitch.
enum class SweepCurve { Linear, Exponential };
/// How the decay and release of an envelope fall: in a straight line, or quickly first, like a struck string.
enum class EnvelopeCurve { Linear, Exponential };

/// One step of a melody: the frequencies that sound together (none: a rest), held for `steps` note lengths.
struct SoundNote {
    std::vector<float> frequencies;
    int steps = 1;
};

/// A slow periodic wobble: `rate` cycles per second, `depth` as a fraction (of the pitch or of the level).
struct SoundModulation {
    float rate = 0.0f;
    float depth = 0.0f;

    bool Active() const { return rate > 0.0f && depth > 0.0f; }
};

/// One voice of a sound: a tone (one pitch, a sweep, or a melody of notes and chords, with optional
/// partials), an amount of noise, filters and an attack-decay-sustain-release envelope applied to every
/// note.
struct SoundLayer {
    float start = 0.0f;    ///< Seconds from the beginning of the sound.
    float duration = 0.2f; ///< Seconds of the layer, or of one note step when `notes` is given.
    float level = 1.0f;    ///< Share of this layer in the mix, 0..1.
    Waveform waveform = Waveform::Sine;
    float frequency = 440.0f;    ///< Hz at the start.
    float frequencyEnd = 440.0f; ///< Hz at the end; equal to `frequency` for a steady tone.
    SweepCurve sweep = SweepCurve::Linear;
    float toneAmount = 1.0f;
    /// Levels of the partials (1st = the note itself, 2nd = an octave above, ...); empty: the note alone.
    std::vector<float> harmonics;
    SoundModulation vibrato; ///< Depth as a fraction of the pitch.
    float noiseAmount = 0.0f;
    float lowpass = 0.0f;    ///< Cut-off in Hz of a low-pass filter over the layer; 0: none.
    float highpass = 0.0f;   ///< Cut-off in Hz of a high-pass filter over the layer; 0: none.
    SoundModulation tremolo; ///< Depth as a fraction of the level.
    float attack = 0.01f;
    float decay = 0.05f;
    float sustain = 0.7f; ///< Level held after the decay, 0..1.
    float release = 0.1f;
    EnvelopeCurve curve = EnvelopeCurve::Linear;
    std::vector<SoundNote> notes; ///< The melody, in turn. Empty: one tone of `duration`.

    /// Seconds of the layer.
    float Length() const;
};

/// Repeats of the whole sound: every `delay` seconds, each `feedback` times the one before, mixed in at
/// `mix`.
struct SoundEcho {
    float delay = 0.0f; ///< 0: no echo.
    float feedback = 0.0f;
    float mix = 0.0f;

    bool Active() const { return delay > 0.0f && mix > 0.0f; }
};

/// The recipe of one synthesized sound, as a designer writes it in content/audio/<name>.json: one layer
/// written at the top level, or several under "layers"; an echo; a level; and whether the sound loops.
/// The layer fields of this struct are the single layer of a recipe without "layers".
struct SoundParameters : SoundLayer {
    std::string name;
    float volume = 1.0f; ///< Peak level of the finished sound, 0..1.
    /// A seamless loop: what rings on past the end (echoes, releases) wraps round into the beginning, filters
    /// run round, and wobbles and steady tones are tuned to whole cycles of the loop.
    bool loop = false;
    SoundEcho echo;
    std::vector<SoundLayer> layers;

    /// Reads a recipe; on a bad value returns nothing and sets `error` to what is wrong.
    static std::optional<SoundParameters> FromJson(const nlohmann::json& json, std::string& error);

    /// The layers that make the sound: `layers`, or the recipe itself when it has none.
    std::vector<SoundLayer> Layers() const;
    /// Seconds of the whole sound (for a loop, one turn of it).
    float TotalDuration() const;
    /// Seconds the echo rings on after the last layer ends; 0 without an echo.
    float EchoTail() const;
};

/// The frequency of a note name: "A4" is 440 Hz, "C#5", "Bb3"; octaves from -1 to 9.
std::optional<float> NoteFrequency(std::string_view noteName);

} // namespace Engine
