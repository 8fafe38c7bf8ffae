#pragma once

#include "engine/audio/AudioClip.h"

#include <filesystem>
#include <string>

namespace Engine {

/// Writes clips as WAV files (mono, 16-bit PCM at the clip's sample rate), to listen to a sound outside
/// the game.
class WavFile {
public:
    /// False, with the reason in `error`, when the file cannot be written.
    static bool Write(const AudioClip& clip, const std::filesystem::path& file, std::string& error);
};

} // namespace Engine
