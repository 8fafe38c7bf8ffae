#include "engine/audio/AudioBackendFactory.h"

#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SdlMixerAudioBackend.h"
#include "engine/platform/PlatformLog.h"

#include <fmt/format.h>

namespace Engine {

std::unique_ptr<IAudioBackend> AudioBackendFactory::Create(bool headless) {
    if (headless) {
        return std::make_unique<NullAudioBackend>();
    }
    std::string error;
    if (auto backend = SdlMixerAudioBackend::Open(error)) {
        return backend;
    }
    static bool reported = false;
    if (!reported) {
        reported = true;
        PlatformLog::ClassMessage(
            LogType::Warning, "Audio",
            fmt::format("no audio device could be opened ({0}); the game goes on silent", error));
    }
    return std::make_unique<NullAudioBackend>();
}

} // namespace Engine
