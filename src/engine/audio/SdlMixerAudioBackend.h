#pragma once

#include "engine/audio/IAudioBackend.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace Engine {

class SdlMixerLibrary;

/// Plays voices through SDL_mixer on the default audio device. Clips are converted once to the device's
/// format and kept until the backend closes. The mixer library is opened with the first backend
/// (SdlMixerLibrary).
class SdlMixerAudioBackend final : public IAudioBackend {
public:
    /// Opens the default device; on failure returns nothing and sets `error` to SDL's reason (or why the
    /// mixer library could not be opened). It may take a while on machines without sound; it may run on any
    /// thread, but the backend must be used and destroyed on the thread that runs the game.
    static std::unique_ptr<SdlMixerAudioBackend> Open(std::string& error);
    ~SdlMixerAudioBackend() override;
    SdlMixerAudioBackend(const SdlMixerAudioBackend&) = delete;
    SdlMixerAudioBackend& operator=(const SdlMixerAudioBackend&) = delete;

    std::string_view Describe() const override { return description_; }
    void Start(int voiceId, const std::shared_ptr<const AudioClip>& clip, bool loop, float volume) override;
    void Stop(int voiceId) override;
    void SetVolume(int voiceId, float volume) override;

private:
    struct Chunk {
        std::shared_ptr<const AudioClip> clip; ///< Kept so that the key's address is never reused.
        std::vector<unsigned char> bytes;      ///< Sample memory the chunk points into.
        Mix_Chunk* chunk = nullptr;
    };

    SdlMixerAudioBackend(const SdlMixerLibrary& mix, int rate, unsigned short format, int channels);
    Mix_Chunk* ChunkFor(const std::shared_ptr<const AudioClip>& clip);
    std::optional<int> FreeChannel();

    const SdlMixerLibrary& mix_;
    int rate_;
    unsigned short format_;
    int channels_;
    std::string description_;
    std::map<const AudioClip*, Chunk> chunks_;
    std::map<int, int> channelOfVoice_;
    std::vector<int> voiceOnChannel_; ///< By channel; 0 when free.
};

} // namespace Engine
