#pragma once

#include "engine/audio/IAudioBackend.h"

#include <memory>

namespace Engine {

/// Chooses the audio backend: silent when headless; otherwise SDL_mixer, and silent again when no audio
/// device opens (said once in the log; the game goes on without sound).
class AudioBackendFactory {
public:
    /// Opens the device now, waiting for it.
    static std::unique_ptr<IAudioBackend> Create(bool headless);
    /// The same choice without waiting: the device is opened on a thread of its own while the game goes on
    /// (PendingAudioBackend), so a slow probe never holds up the first frame.
    static std::unique_ptr<IAudioBackend> CreateWithoutWaiting(bool headless);
};

} // namespace Engine
