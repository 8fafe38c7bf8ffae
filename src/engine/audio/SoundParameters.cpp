#include "engine/audio/SoundParameters.h"

#include <fmt/format.h>

namespace Engine {
namespace {

constexpr float MaxFrequency = 20000.0f;
constexpr float MaxDuration = 60.0f;

bool ReadFloat(const nlohmann::json& object, const char* key, float& value, std::string& error) {
    const auto it = object.find(key);
    if (it == object.end()) {
        return true;
    }
    if (!it->is_number()) {
        error = fmt::format("\"{0}\" must be a number", key);
        return false;
    }
    value = it->get<float>();
    return true;
}

bool ReadWaveform(const nlohmann::json& tone, Waveform& waveform, std::string& error) {
    const auto it = tone.find("waveform");
    if (it == tone.end()) {
        return true;
    }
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

bool ReadTone(const nlohmann::json& json, SoundParameters& p, std::string& error) {
    const auto it = json.find("tone");
    if (it == json.end()) {
        p.toneAmount = 0.0f;
        return true;
    }
    if (!it->is_object()) {
        error = "\"tone\" must be an object";
        return false;
    }
    if (!ReadWaveform(*it, p.waveform, error) || !ReadFloat(*it, "frequency", p.frequency, error)) {
        return false;
    }
    p.frequencyEnd = p.frequency;
    if (!ReadFloat(*it, "frequencyEnd", p.frequencyEnd, error) ||
        !ReadFloat(*it, "amount", p.toneAmount, error)) {
        return false;
    }
    const auto notes = it->find("notes");
    if (notes == it->end()) {
        return true;
    }
    if (!notes->is_array()) {
        error = "\"notes\" must be an array of frequencies";
        return false;
    }
    for (const auto& note : *notes) {
        if (!note.is_number() || note.get<float>() < 0.0f || note.get<float>() > MaxFrequency) {
            error = fmt::format("note {0} must be a frequency from 0 to {1} Hz", note.dump(), MaxFrequency);
            return false;
        }
        p.notes.push_back(note.get<float>());
    }
    return true;
}

bool ReadEnvelope(const nlohmann::json& json, SoundParameters& p, std::string& error) {
    const auto it = json.find("envelope");
    if (it == json.end()) {
        return true;
    }
    if (!it->is_object()) {
        error = "\"envelope\" must be an object";
        return false;
    }
    return ReadFloat(*it, "attack", p.attack, error) && ReadFloat(*it, "decay", p.decay, error) &&
           ReadFloat(*it, "sustain", p.sustain, error) && ReadFloat(*it, "release", p.release, error);
}

std::optional<std::string> CheckRanges(const SoundParameters& p) {
    if (p.duration <= 0.0f || p.duration > MaxDuration) {
        return fmt::format("\"duration\" must be above 0 and at most {0} seconds", MaxDuration);
    }
    if (p.frequency <= 0.0f || p.frequency > MaxFrequency || p.frequencyEnd <= 0.0f ||
        p.frequencyEnd > MaxFrequency) {
        return fmt::format("tone frequencies must be above 0 and at most {0} Hz", MaxFrequency);
    }
    if (p.TotalDuration() > MaxDuration) {
        return fmt::format("the notes last longer than {0} seconds", MaxDuration);
    }
    const float levels[] = {p.volume, p.toneAmount, p.noiseAmount, p.sustain};
    for (float level : levels) {
        if (level < 0.0f || level > 1.0f) {
            return std::string("volume, amounts and sustain must be from 0 to 1");
        }
    }
    if (p.attack < 0.0f || p.decay < 0.0f || p.release < 0.0f) {
        return std::string("envelope times must not be negative");
    }
    return std::nullopt;
}

} // namespace

float SoundParameters::TotalDuration() const {
    return notes.empty() ? duration : duration * static_cast<float>(notes.size());
}

std::optional<SoundParameters> SoundParameters::FromJson(const nlohmann::json& json, std::string& error) {
    if (!json.is_object()) {
        error = "the sound must be a JSON object";
        return std::nullopt;
    }
    SoundParameters p;
    const auto name = json.find("name");
    if (name == json.end() || !name->is_string() || name->get<std::string>().empty()) {
        error = "\"name\" must be a non-empty text";
        return std::nullopt;
    }
    p.name = name->get<std::string>();
    if (!ReadFloat(json, "duration", p.duration, error) || !ReadFloat(json, "volume", p.volume, error) ||
        !ReadTone(json, p, error) || !ReadEnvelope(json, p, error)) {
        return std::nullopt;
    }
    const auto noise = json.find("noise");
    if (noise != json.end()) {
        if (!noise->is_object() || !ReadFloat(*noise, "amount", p.noiseAmount, error)) {
            error = error.empty() ? "\"noise\" must be an object with an \"amount\"" : error;
            return std::nullopt;
        }
    }
    if (auto problem = CheckRanges(p)) {
        error = *problem;
        return std::nullopt;
    }
    return p;
}

} // namespace Engine
