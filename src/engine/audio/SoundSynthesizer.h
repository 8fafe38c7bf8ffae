#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundParameters.h"

#include <memory>

namespace Engine {

/// Turns a sound recipe into a clip. The same recipe always gives the same samples: the noise is a fixed
/// sequence derived from the sound's name, not the game's random generator, so synthesizing never shifts
/// the game's random draws.
class SoundSynthesizer {
public:
    static constexpr int DefaultSampleRate = 44100;

    static std::shared_ptr<AudioClip> Synthesize(const SoundParameters& parameters,
                                                 int sampleRate = DefaultSampleRate);

    /// Envelope level at `t` seconds into a note of `length` seconds. Attack, decay and release are shrunk
    /// in proportion when together they do not fit into the note.
    static float Envelope(const SoundParameters& parameters, float t, float length);
};

} // namespace Engine
