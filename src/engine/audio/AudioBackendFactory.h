#pragma once

#include "engine/audio/IAudioBackend.h"

#include <memory>

namespace Engine {

/// Chooses the audio backend: silent when headless; otherwise SDL_mixer, and silent again when no audio
/// device opens (said once in the log; the game goes on without sound).
class AudioBackendFactory {
public:
    static std::unique_ptr<IAudioBackend> Create(bool headless);
};

} // namespace Engine
