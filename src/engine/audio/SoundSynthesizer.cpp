/*
 * Renders a sound recipe into mono float samples. Each layer is synthesized note by note into its
 * own buffer and filtered, then added to a shared mix at its start offset. The echo, the wrap of a
 * loop's tail, the edge fades and the scaling to the final volume then run over the whole mix, in
 * that order. Lengths are counted in rounded samples by the same helpers that drive the rendering,
 * so a length given ahead of time matches the samples made later. One noise sequence runs through
 * the layers in turn, so their order affects the result.
 */
#include "engine/audio/SoundSynthesizer.h"

#include "engine/core/math/Mathf.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace Engine {
namespace {

constexpr double TwoPi = 2.0 * 3.14159265358979323846;
/// Fades at both ends of a one-shot sound, so that it never starts or stops with a click.
constexpr double EdgeFadeSeconds = 0.002;
/// How steeply an exponential decay or release falls (the level left at the end is e^-5, then snapped to
/// the target).
constexpr double ExponentialSteepness = 5.0;

/// xorshift32 white noise in [-1, 1].
class NoiseSequence {
public:
    explicit NoiseSequence(const std::string& seedText) {
        std::uint32_t h = 2166136261u; // FNV-1a of the name
        for (unsigned char c : seedText) {
            h = (h ^ c) * 16777619u;
        }
        // Zero must be replaced: xorshift maps zero to itself, so the noise would stay at one
        // constant value.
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

/// The correction that takes the step out of a band-limited jump (polynomial band-limited step): square and
/// saw waves keep their edges without the harsh aliasing of a bare jump.
double PolyBlep(double t, double dt) {
    // Just after the jump the correction runs from -1 to 0, just before it from 0 to 1. A square
    // at cycle 0 thus gives 1 - 1 = 0, midway between its two levels.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

/// One sample of the waveform at `cycle` (0..1) for a phase step of `dt` cycles per sample.
double Oscillator(Waveform waveform, double cycle, double dt) {
    switch (waveform) {
    case Waveform::Square: {
        // The phase moved by half a cycle, which puts the falling edge at 0.5 where PolyBlep
        // expects a jump; that edge goes down, so its correction is subtracted.
        const double half = cycle + 0.5 - std::floor(cycle + 0.5);
        return (cycle < 0.5 ? 1.0 : -1.0) + PolyBlep(cycle, dt) - PolyBlep(half, dt);
    }
    case Waveform::Triangle:
        // Runs from -1 up to 1 at half a cycle and back. It has corners but no jump, so it needs
        // no correction.
        return cycle < 0.5 ? 4.0 * cycle - 1.0 : 3.0 - 4.0 * cycle;
    case Waveform::Saw:
        return 2.0 * cycle - 1.0 - PolyBlep(cycle, dt);
    case Waveform::Sine:
        break;
    }
    return std::sin(TwoPi * cycle);
}

/// A second-order low- or high-pass filter (the audio cookbook's biquad, Q = 1/sqrt 2).
class Biquad {
public:
    enum class Kind { LowPass, HighPass };

    Biquad(Kind kind, double cutoff, int rate) {
        // The cap keeps the cutoff below half the sample rate (19845 Hz at 44100), so w0 stays
        // under pi and alpha positive, as a stable filter needs.
        const double w0 = TwoPi * std::min(cutoff, 0.45 * rate) / rate;
        const double alpha = std::sin(w0) / (2.0 * 0.70710678118654752);
        const double c = std::cos(w0);
        const double a0 = 1.0 + alpha;
        const double side = kind == Kind::LowPass ? (1.0 - c) / 2.0 : (1.0 + c) / 2.0;
        b0_ = side / a0;
        b1_ = (kind == Kind::LowPass ? 1.0 - c : -(1.0 + c)) / a0;
        b2_ = side / a0;
        a1_ = -2.0 * c / a0;
        a2_ = (1.0 - alpha) / a0;
    }

    void Run(std::vector<float>& samples) {
        for (float& sample : samples) {
            const double x = sample;
            // The last two inputs and outputs live in the object and carry over between calls,
            // which RunRound relies on; a separate signal needs a fresh Biquad.
            const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
            x2_ = x1_;
            x1_ = x;
            y2_ = y1_;
            y1_ = y;
            sample = static_cast<float>(y);
        }
    }

    /// Filters a loop as if it had been playing round and round: the state at the end of one turn is the
    /// state at its beginning.
    void RunRound(std::vector<float>& samples) {
        std::vector<float> warmUp = samples;
        Run(warmUp);
        Run(samples);
    }

private:
    double b0_ = 0, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

/// A rate moved to the nearest whole number of cycles over a loop of `loopSeconds` (at least one).
double WholeCycles(double rate, double loopSeconds) {
    if (loopSeconds <= 0.0) {
        return rate;
    }
    // For example, 3 Hz over 0.5 s is 1.5 cycles, rounded to 2, which gives 4 Hz. A one-shot
    // passes 0 seconds and keeps its rate.
    return std::max(1.0, std::round(rate * loopSeconds)) / loopSeconds;
}

std::size_t NoteSamples(float seconds, int rate) {
    // Seconds must not be negative, as the result is unsigned.
    return static_cast<std::size_t>(std::lround(static_cast<double>(seconds) * rate));
}

std::size_t LayerSamples(const SoundLayer& layer, int rate) {
    if (layer.notes.empty()) {
        return NoteSamples(layer.duration, rate);
    }
    std::size_t total = 0;
    for (const SoundNote& note : layer.notes) {
        // Rounded note by note, exactly as RenderLayer does. At 44100 two notes of 0.125 s make
        // 5513 samples each, 11026 together, while 0.25 s rounded once would give 11025.
        total += NoteSamples(layer.duration * static_cast<float>(note.steps), rate);
    }
    return total;
}

std::size_t LayerOffset(const SoundLayer& layer, int rate) {
    return NoteSamples(layer.start, rate);
}

/// Samples of one turn of the sound: up to the end of its longest layer.
std::size_t BodySamples(const SoundParameters& p, int rate) {
    std::size_t end = 0;
    for (const SoundLayer& layer : p.Layers()) {
        end = std::max(end, LayerOffset(layer, rate) + LayerSamples(layer, rate));
    }
    return end;
}

float EnvelopeFall(EnvelopeCurve curve, float x) {
    if (curve == EnvelopeCurve::Linear) {
        return 1.0f - x;
    }
    const double k = ExponentialSteepness;
    // Subtracting e^-5 and rescaling makes the curve run exactly from 1 at x = 0 to 0 at x = 1;
    // halfway it is already down to about 0.076.
    return static_cast<float>((std::exp(-k * x) - std::exp(-k)) / (1.0 - std::exp(-k)));
}

/// Renders one layer on its own, from its start. `loopSeconds` is the length of the loop the sound makes
/// (0 for a one-shot); `spansLoop` tells that the layer runs through the whole loop.
std::vector<float> RenderLayer(const SoundLayer& layer, int rate, NoiseSequence& noise, double loopSeconds,
                               bool spansLoop) {
    const bool sweep = layer.notes.empty();
    const std::vector<SoundNote> notes =
        sweep ? std::vector<SoundNote>{SoundNote{{layer.frequency}, 1}} : layer.notes;
    const double vibratoRate = WholeCycles(layer.vibrato.rate, loopSeconds);
    const double tremoloRate = WholeCycles(layer.tremolo.rate, loopSeconds);
    // Only the single tone uses these two; melody notes keep their written pitch, even in a loop.
    double frequencyStart = layer.frequency;
    double frequencyEnd = layer.frequencyEnd;
    if (spansLoop && sweep && layer.frequency == layer.frequencyEnd) {
        // A steady tone through a loop ends on the phase it started with.
        frequencyStart = frequencyEnd = WholeCycles(layer.frequency, loopSeconds);
    }
    const std::vector<float> partials = layer.harmonics.empty() ? std::vector<float>{1.0f} : layer.harmonics;
    double partialSum = 0.0;
    for (float level : partials) {
        partialSum += level;
    }
    const double nyquist = 0.5 * rate;

    std::vector<float> samples;
    samples.reserve(LayerSamples(layer, rate));
    for (const SoundNote& note : notes) {
        const float noteSeconds = layer.duration * static_cast<float>(note.steps);
        const std::size_t count = NoteSamples(noteSeconds, rate);
        const bool rest = note.frequencies.empty();
        // Dividing by the root of the note count keeps chords from growing much louder than single
        // notes: four notes are scaled by 0.5.
        const double chordGain = rest ? 0.0 : 1.0 / std::sqrt(static_cast<double>(note.frequencies.size()));
        // One phase per pair of chord note and partial, starting at 0 again for every note of the
        // melody.
        std::vector<double> phases(note.frequencies.size() * partials.size(), 0.0);
        for (std::size_t i = 0; i < count; ++i) {
            const double t = static_cast<double>(i) / rate;
            // Time since the layer began, so vibrato and tremolo run on across notes while the
            // envelope restarts with `t`. It counts the samples pushed, so each pass must push
            // exactly one, rests included.
            const double layerTime = static_cast<double>(samples.size()) / rate;
            // Drawn even for rests and at zero noise, so the sequence advances by the sample count
            // alone and silencing a note leaves the noise after it unchanged.
            const float hiss = noise.Next() * layer.noiseAmount;
            if (rest) {
                samples.push_back(0.0f);
                continue;
            }
            double tone = 0.0;
            if (layer.toneAmount > 0.0f && partialSum > 0.0) {
                const double wobble =
                    layer.vibrato.Active()
                        ? 1.0 + layer.vibrato.depth * std::sin(TwoPi * vibratoRate * layerTime)
                        : 1.0;
                const double progress = count > 0 ? static_cast<double>(i) / static_cast<double>(count) : 0.0;
                for (std::size_t v = 0; v < note.frequencies.size(); ++v) {
                    double hz = note.frequencies[v];
                    if (sweep) {
                        // Halfway from 200 to 800 Hz the exponential sweep is at 400, the linear
                        // one at 500. The exponential form needs both ends above zero.
                        hz = layer.sweep == SweepCurve::Exponential
                                 ? frequencyStart * std::pow(frequencyEnd / frequencyStart, progress)
                                 : frequencyStart + (frequencyEnd - frequencyStart) * progress;
                    }
                    hz *= wobble;
                    for (std::size_t k = 0; k < partials.size(); ++k) {
                        double& phase = phases[v * partials.size() + k];
                        const double step = hz * static_cast<double>(k + 1) / rate;
                        // Partials at or above half the sample rate would alias, so they are left
                        // out; their phase still advances, so they rejoin in step if the pitch
                        // falls.
                        if (hz * static_cast<double>(k + 1) < nyquist) {
                            tone += partials[k] * Oscillator(layer.waveform, phase, step);
                        }
                        // Adding up steps, rather than computing phase from time, keeps the wave
                        // continuous while sweep and vibrato change the pitch.
                        phase += step;
                        phase -= std::floor(phase);
                    }
                }
                tone *= layer.toneAmount * chordGain / partialSum;
            }
            double value =
                (tone + hiss) * SoundSynthesizer::Envelope(layer, static_cast<float>(t), noteSeconds);
            if (layer.tremolo.Active()) {
                // Tremolo only lowers the level: a depth of 0.4 swings between 1 and 0.6.
                value *= 1.0 - layer.tremolo.depth * 0.5 * (1.0 - std::cos(TwoPi * tremoloRate * layerTime));
            }
            samples.push_back(static_cast<float>(value));
        }
    }
    const auto filter = [&](Biquad::Kind kind, float cutoff) {
        if (cutoff <= 0.0f) {
            return;
        }
        Biquad biquad(kind, cutoff, rate);
        // A layer that covers only part of the loop begins after silence, so its filter starts
        // from rest.
        if (spansLoop) {
            biquad.RunRound(samples);
        } else {
            biquad.Run(samples);
        }
    };
    filter(Biquad::Kind::HighPass, layer.highpass);
    filter(Biquad::Kind::LowPass, layer.lowpass);
    return samples;
}

void AddEcho(std::vector<float>& mix, const SoundEcho& echo, int rate) {
    const std::size_t delay = NoteSamples(echo.delay, rate);
    // A delay that rounds to zero samples must stop here, or the loop below would feed each sample
    // from itself.
    if (!echo.Active() || delay == 0) {
        return;
    }
    std::vector<float> wet(mix.size(), 0.0f);
    for (std::size_t i = delay; i < mix.size(); ++i) {
        // Reads its own earlier output, so it must run forward. With feedback 0.5 and mix 0.4, a
        // sample of 1 returns as 0.4, 0.2, 0.1, one delay apart.
        wet[i] = mix[i - delay] + echo.feedback * wet[i - delay];
    }
    for (std::size_t i = 0; i < mix.size(); ++i) {
        mix[i] += echo.mix * wet[i];
    }
}

void Normalize(std::vector<float>& samples, float volume) {
    float peak = 0.0f;
    for (float sample : samples) {
        peak = std::max(peak, std::fabs(sample));
    }
    // Silence has no peak to divide by and stays silent.
    const float scale = peak > 0.0f ? volume / peak : 0.0f;
    for (float& sample : samples) {
        sample = Mathf::Clamp(sample * scale, -1.0f, 1.0f);
    }
}

void FadeEdges(std::vector<float>& samples, int rate) {
    // At 44100 this is 89 samples; the cap at half the sound keeps the two fades from overlapping
    // in very short ones.
    const std::size_t fade =
        std::min(static_cast<std::size_t>(std::ceil(EdgeFadeSeconds * rate)), samples.size() / 2);
    for (std::size_t i = 0; i < fade; ++i) {
        const float gain = static_cast<float>(i) / static_cast<float>(fade);
        samples[i] *= gain;
        samples[samples.size() - 1 - i] *= gain;
    }
}

} // namespace

float SoundSynthesizer::Envelope(const SoundLayer& p, float t, float length) {
    if (t < 0.0f || t >= length) {
        return 0.0f;
    }
    const float total = p.attack + p.decay + p.release;
    // With attack 0.1, decay 0.1 and release 0.2 in a note of 0.2 s, fit is 0.5: the stages become
    // 0.05, 0.05 and 0.1, with no sustained part between.
    const float fit = total > length && total > 0.0f ? length / total : 1.0f;
    const float attack = p.attack * fit;
    const float decay = p.decay * fit;
    const float release = p.release * fit;
    // A stage of zero length fails its own test, so neither this division nor the decay's divides
    // by zero.
    if (t < attack) {
        return t / attack;
    }
    if (t < attack + decay) {
        return p.sustain + (1.0f - p.sustain) * EnvelopeFall(p.curve, (t - attack) / decay);
    }
    const float releaseStart = length - release;
    if (t >= releaseStart && release > 0.0f) {
        return p.sustain * EnvelopeFall(p.curve, (t - releaseStart) / release);
    }
    return p.sustain;
}

int SoundSynthesizer::SampleCount(const SoundParameters& p, int sampleRate) {
    const int rate = sampleRate > 0 ? sampleRate : DefaultSampleRate;
    const std::size_t body = BodySamples(p, rate);
    // Must agree with the size Render returns: a loop folds its echo tail back into the body, a
    // one-shot keeps it at the end.
    return static_cast<int>(p.loop ? body : body + NoteSamples(p.EchoTail(), rate));
}

std::vector<float> SoundSynthesizer::Render(const SoundParameters& p, int sampleRate) {
    const int rate = sampleRate > 0 ? sampleRate : DefaultSampleRate;
    const std::size_t body = BodySamples(p, rate);
    // Taken from the rounded sample count, so whole cycles fit the buffer that is really played.
    const double loopSeconds = p.loop ? static_cast<double>(body) / rate : 0.0;
    std::vector<float> mix(body + NoteSamples(p.EchoTail(), rate), 0.0f);
    NoiseSequence noise(p.name);
    for (const SoundLayer& layer : p.Layers()) {
        const std::size_t offset = LayerOffset(layer, rate);
        const bool spansLoop = p.loop && offset == 0 && LayerSamples(layer, rate) >= body;
        const std::vector<float> samples = RenderLayer(layer, rate, noise, loopSeconds, spansLoop);
        for (std::size_t i = 0; i < samples.size() && offset + i < mix.size(); ++i) {
            mix[offset + i] += samples[i] * layer.level;
        }
    }
    // Runs while the mix still has room for the tail; the wrap below then carries the late repeats
    // into the loop's beginning.
    AddEcho(mix, p.echo, rate);
    if (p.loop && body > 0) {
        // What rings on past the end of a turn is heard at the beginning of the next one.
        for (std::size_t i = body; i < mix.size(); ++i) {
            // The modulo lets a tail longer than the loop wrap several times: with a body of 1000,
            // sample 2300 lands on 300.
            mix[i % body] += mix[i];
        }
        mix.resize(body);
    }
    if (!p.loop) {
        FadeEdges(mix, rate);
    }
    // Comes last because wrapping and fading both change the peak that the volume is measured
    // against.
    Normalize(mix, p.volume);
    return mix;
}

std::shared_ptr<AudioClip> SoundSynthesizer::Synthesize(const SoundParameters& p, int sampleRate) {
    const int rate = sampleRate > 0 ? sampleRate : DefaultSampleRate;
    return std::make_shared<AudioClip>(p.name, rate, Render(p, rate));
}

std::shared_ptr<AudioClip> SoundSynthesizer::Prepare(const SoundParameters& p, int sampleRate) {
    const int rate = sampleRate > 0 ? sampleRate : DefaultSampleRate;
    // The recipe is captured by copy, since rendering may happen after the caller's own is gone.
    return std::make_shared<AudioClip>(p.name, rate, SampleCount(p, rate),
                                       [p, rate] { return Render(p, rate); });
}

} // namespace Engine
