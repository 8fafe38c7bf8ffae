#include "engine/audio/SoundSynthesizer.h"

#include "engine/core/math/Mathf.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace Engine {
namespace {

/// xorshift32 white noise in [-1, 1].
class NoiseSequence {
public:
    explicit NoiseSequence(const std::string& seedText) {
        std::uint32_t h = 2166136261u; // FNV-1a of the name
        for (unsigned char c : seedText) {
            h = (h ^ c) * 16777619u;
        }
        state_ = h == 0 ? 0x9E3779B9u : h;
    }
    float Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(state_) / 2147483647.5f - 1.0f;
    }

private:
    std::uint32_t state_;
};

float Oscillator(Waveform waveform, double phase) {
    const double cycle = phase - std::floor(phase); // 0..1
    switch (waveform) {
    case Waveform::Square:
        return cycle < 0.5 ? 1.0f : -1.0f;
    case Waveform::Triangle:
        return static_cast<float>(cycle < 0.5 ? 4.0 * cycle - 1.0 : 3.0 - 4.0 * cycle);
    case Waveform::Saw:
        return static_cast<float>(2.0 * cycle - 1.0);
    case Waveform::Sine:
        break;
    }
    return static_cast<float>(std::sin(2.0 * static_cast<double>(Mathf::Pi) * cycle));
}

} // namespace

float SoundSynthesizer::Envelope(const SoundParameters& p, float t, float length) {
    if (t < 0.0f || t >= length) {
        return 0.0f;
    }
    const float total = p.attack + p.decay + p.release;
    const float fit = total > length && total > 0.0f ? length / total : 1.0f;
    const float attack = p.attack * fit;
    const float decay = p.decay * fit;
    const float release = p.release * fit;
    if (t < attack) {
        return t / attack;
    }
    if (t < attack + decay) {
        return 1.0f + (p.sustain - 1.0f) * (t - attack) / decay;
    }
    const float releaseStart = length - release;
    if (t >= releaseStart && release > 0.0f) {
        return p.sustain * (length - t) / release;
    }
    return p.sustain;
}

std::shared_ptr<AudioClip> SoundSynthesizer::Synthesize(const SoundParameters& p, int sampleRate) {
    const int rate = sampleRate > 0 ? sampleRate : DefaultSampleRate;
    const auto noteSamples = static_cast<std::size_t>(std::lround(p.duration * static_cast<float>(rate)));
    const std::vector<float> notes = p.notes.empty() ? std::vector<float>{p.frequency} : p.notes;
    const bool sweep = p.notes.empty();

    std::vector<float> samples;
    samples.reserve(noteSamples * notes.size());
    NoiseSequence noise(p.name);
    for (float note : notes) {
        double phase = 0.0;
        for (std::size_t i = 0; i < noteSamples; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(rate);
            const float progress = static_cast<float>(i) / static_cast<float>(noteSamples);
            const float hz = sweep ? Mathf::LerpUnclamped(p.frequency, p.frequencyEnd, progress) : note;
            const float tone = note > 0.0f ? Oscillator(p.waveform, phase) * p.toneAmount : 0.0f;
            const float hiss = noise.Next() * p.noiseAmount;
            const bool rest = !sweep && note <= 0.0f;
            const float value = rest ? 0.0f : (tone + hiss) * Envelope(p, t, p.duration) * p.volume;
            samples.push_back(Mathf::Clamp(value, -1.0f, 1.0f));
            phase += static_cast<double>(hz) / static_cast<double>(rate);
        }
    }
    return std::make_shared<AudioClip>(p.name, rate, std::move(samples));
}

} // namespace Engine
