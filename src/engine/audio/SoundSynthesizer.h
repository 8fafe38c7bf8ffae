#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundParameters.h"

#include <memory>

namespace Engine {

/// Turns a sound recipe into a clip. The same recipe always gives the same samples: the noise is a fixed
/// sequence derived from the sound's name, not the game's random generator, so synthesizing never shifts
/// the game's random draws.
///
/// The layers are rendered one by one (notes with their envelopes, partials, vibrato, noise, tremolo, then
/// the layer's filters), mixed by their levels, given the echo, and scaled so that the loudest sample is the
/// recipe's volume. A one-shot sound fades in and out over its first and last 2 ms, so it never starts or
/// stops with a click; a loop has no such fades and joins its end to its beginning instead.
class SoundSynthesizer {
public:
    static constexpr int DefaultSampleRate = 44100;

    /// The clip with its samples made now.
    static std::shared_ptr<AudioClip> Synthesize(const SoundParameters& parameters,
                                                 int sampleRate = DefaultSampleRate);
    /// The clip with its length known now and its samples made when first read.
    static std::shared_ptr<AudioClip> Prepare(const SoundParameters& parameters,
                                              int sampleRate = DefaultSampleRate);

    /// Samples of the finished clip.
    static int SampleCount(const SoundParameters& parameters, int sampleRate = DefaultSampleRate);

    /// Envelope level at `t` seconds into a note of `length` seconds. Attack, decay and release are shrunk
    /// in proportion when together they do not fit into the note.
    static float Envelope(const SoundLayer& layer, float t, float length);

    /// The samples of the finished clip.
    static std::vector<float> Render(const SoundParameters& parameters, int sampleRate = DefaultSampleRate);
};

} // namespace Engine
