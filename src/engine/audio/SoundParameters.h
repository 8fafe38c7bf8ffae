#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

enum class Waveform { Sine, Square, Triangle, Saw };

/// The recipe of one synthesized sound, as a designer writes it in content/audio/<name>.json: a tone (with an
/// optional pitch sweep or a sequence of notes), an amount of noise, and an attack-decay-sustain-release
/// envelope applied to every note.
struct SoundParameters {
    std::string name;
    float duration = 0.2f; ///< Seconds of the sound, or of each note when `notes` is given.
    float volume = 1.0f;   ///< Peak amplitude, 0..1.
    Waveform waveform = Waveform::Sine;
    float frequency = 440.0f;    ///< Hz at the start.
    float frequencyEnd = 440.0f; ///< Hz at the end; equal to `frequency` for a steady tone.
    float toneAmount = 1.0f;
    float noiseAmount = 0.0f;
    float attack = 0.01f;
    float decay = 0.05f;
    float sustain = 0.7f; ///< Level held after the decay, 0..1.
    float release = 0.1f;
    std::vector<float> notes; ///< Hz of each note in turn; 0 is a rest. Empty: one tone of `duration`.

    /// Reads a recipe; on a bad value returns nothing and sets `error` to what is wrong.
    static std::optional<SoundParameters> FromJson(const nlohmann::json& json, std::string& error);

    /// Seconds of the whole sound.
    float TotalDuration() const;
};

} // namespace Engine
