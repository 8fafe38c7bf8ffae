/*
 * Picks an audio backend, either at once or through a pending one. Both ways share the same two
 * steps, OpenDevice and the fallback Silent, and headless runs skip both, so no device is touched
 * and no warning is logged.
 */
#include "engine/audio/AudioBackendFactory.h"

#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/PendingAudioBackend.h"
#include "engine/audio/SdlMixerAudioBackend.h"
#include "engine/platform/PlatformLog.h"

#include <fmt/format.h>
#include <string>

namespace Engine {

namespace {

std::unique_ptr<IAudioBackend> OpenDevice(std::string& error) {
    return SdlMixerAudioBackend::Open(error);
}

std::unique_ptr<IAudioBackend> Silent(const std::string& error) {
    // One flag for the whole process: later failures still get a silent backend but log nothing.
    static bool reported = false;
    if (!reported) {
        reported = true;
        PlatformLog::ClassMessage(
            LogType::Warning, "Audio",
            fmt::format("no audio device could be opened ({0}); the game goes on silent", error));
    }
    return std::make_unique<NullAudioBackend>();
}

} // namespace

std::unique_ptr<IAudioBackend> AudioBackendFactory::Create(bool headless) {
    if (headless) {
        return std::make_unique<NullAudioBackend>();
    }
    std::string error;
    // An empty result means failure, and the error text then goes into the warning.
    if (auto backend = OpenDevice(error)) {
        return backend;
    }
    return Silent(error);
}

std::unique_ptr<IAudioBackend> AudioBackendFactory::CreateWithoutWaiting(bool headless) {
    if (headless) {
        return std::make_unique<NullAudioBackend>();
    }
    return std::make_unique<PendingAudioBackend>(&OpenDevice, &Silent);
}

} // namespace Engine
