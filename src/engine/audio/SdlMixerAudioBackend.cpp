/*
 * Plays each voice on a mixer channel and each clip from a chunk converted to the device's format.
 * Start fetches the chunk, finds a channel and records the pair in both channelOfVoice_ and
 * voiceOnChannel_. A sound that ends by itself clears neither table, so Stop and SetVolume act on
 * a channel only while it still carries their voice.
 */
#include "engine/audio/SdlMixerAudioBackend.h"

#include "engine/audio/SdlMixerLibrary.h"
#include "engine/core/math/Mathf.h"
#include "engine/platform/PlatformLog.h"

#include <SDL.h>
#include <cstring>
#include <fmt/format.h>

namespace Engine {
namespace {

constexpr int FirstChannelCount = 16;

int MixVolume(float volume) {
    // Adding 0.5 rounds to the nearest step instead of down: with a maximum of 128, 0.7 gives 89.6
    // and becomes 90.
    return static_cast<int>(Mathf::Clamp01(volume) * MIX_MAX_VOLUME + 0.5f);
}

} // namespace

std::unique_ptr<SdlMixerAudioBackend> SdlMixerAudioBackend::Open(std::string& error) {
    const SdlMixerLibrary* library = SdlMixerLibrary::Get(error);
    if (library == nullptr) {
        return nullptr;
    }
    const SdlMixerLibrary& mix = *library;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    if (mix.openAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        error = SDL_GetError(); // the mixer reports through SDL's error
        // Balances the SDL_InitSubSystem above. The error text is copied first, since later SDL
        // calls may replace it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    // The device may run with other values than those asked for, so clips are converted to what is
    // reported here.
    mix.querySpec(&rate, &format, &channels);
    return std::unique_ptr<SdlMixerAudioBackend>(new SdlMixerAudioBackend(mix, rate, format, channels));
}

SdlMixerAudioBackend::SdlMixerAudioBackend(const SdlMixerLibrary& mix, int rate, unsigned short format,
                                           int channels)
    : mix_(mix), rate_(rate), format_(format), channels_(channels),
      description_(fmt::format("SDL_mixer {0} Hz, {1} channels", rate, channels)) {
    // The table takes the size the mixer really granted, so each index is a valid channel.
    voiceOnChannel_.assign(static_cast<std::size_t>(mix_.allocateChannels(FirstChannelCount)), 0);
}

SdlMixerAudioBackend::~SdlMixerAudioBackend() {
    // -1 means every channel. Playback stops before the chunks and the sample memory behind them
    // go away.
    mix_.haltChannel(-1);
    for (auto& [clip, chunk] : chunks_) {
        mix_.freeChunk(chunk.chunk);
    }
    mix_.closeAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlMixerAudioBackend::ChunkFor(const std::shared_ptr<const AudioClip>& clip) {
    const auto found = chunks_.find(clip.get());
    if (found != chunks_.end()) {
        return found->second.chunk;
    }
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, 1, clip->frequency(), format_, static_cast<Uint8>(channels_),
                          rate_) < 0) {
        PlatformLog::ClassMessage(LogType::Error, "SdlMixerAudioBackend",
                                  fmt::format("cannot convert clip {0}: {1}", clip->name(), SDL_GetError()));
        return nullptr;
    }
    const auto sourceBytes = clip->data().size() * sizeof(float);
    Chunk entry;
    entry.clip = clip;
    // SDL converts in place, so the buffer must have room for the largest stage: 100 samples are
    // 400 bytes, and a len_mult of 4 asks for 1600.
    entry.bytes.resize(sourceBytes * static_cast<std::size_t>(cvt.len_mult > 0 ? cvt.len_mult : 1));
    if (sourceBytes > 0) {
        std::memcpy(entry.bytes.data(), clip->data().data(), sourceBytes);
    }
    cvt.buf = entry.bytes.data();
    cvt.len = static_cast<int>(sourceBytes);
    if (cvt.needed != 0 && SDL_ConvertAudio(&cvt) != 0) {
        PlatformLog::ClassMessage(LogType::Error, "SdlMixerAudioBackend",
                                  fmt::format("cannot convert clip {0}: {1}", clip->name(), SDL_GetError()));
        return nullptr;
    }
    // len_cvt is the converted size, usually smaller than the buffer; without a conversion the
    // source size holds.
    const int convertedBytes = cvt.needed != 0 ? cvt.len_cvt : cvt.len;
    // The mixer does not copy the samples; the chunk points into entry.bytes, which must live as
    // long as the chunk.
    entry.chunk = mix_.quickLoadRaw(entry.bytes.data(), static_cast<Uint32>(convertedBytes));
    if (entry.chunk == nullptr) {
        return nullptr;
    }
    Mix_Chunk* chunk = entry.chunk;
    // Moving the entry keeps the vector's heap memory where it is, so the chunk's pointer stays
    // valid. A copy would leave it dangling.
    chunks_.emplace(clip.get(), std::move(entry));
    return chunk;
}

std::optional<int> SdlMixerAudioBackend::FreeChannel() {
    for (std::size_t channel = 0; channel < voiceOnChannel_.size(); ++channel) {
        // Asks the mixer and not voiceOnChannel_, which still names a voice that ended by itself.
        if (mix_.playing(static_cast<int>(channel)) == 0) {
            return static_cast<int>(channel);
        }
    }
    const auto first = voiceOnChannel_.size();
    // All channels are busy, so their number is doubled: from 16 to 32, and channel 16, the first
    // new one, is returned. If the mixer grants no more, there is no channel and Start drops the
    // voice.
    voiceOnChannel_.resize(static_cast<std::size_t>(mix_.allocateChannels(static_cast<int>(first * 2))), 0);
    return voiceOnChannel_.size() > first ? std::optional<int>(static_cast<int>(first)) : std::nullopt;
}

void SdlMixerAudioBackend::Start(int voiceId, const std::shared_ptr<const AudioClip>& clip, bool loop,
                                 float volume) {
    if (!clip || clip->samples() == 0) {
        return;
    }
    Mix_Chunk* chunk = ChunkFor(clip);
    const auto channel = FreeChannel();
    if (chunk == nullptr || !channel) {
        return;
    }
    // Set before playing, because a channel keeps the volume of its previous voice and the new one
    // would begin at that level.
    mix_.volume(*channel, MixVolume(volume));
    // The mixer counts extra passes: -1 repeats without end, 0 plays once.
    if (mix_.playChannel(*channel, chunk, loop ? -1 : 0) < 0) {
        return;
    }
    voiceOnChannel_[static_cast<std::size_t>(*channel)] = voiceId;
    channelOfVoice_[voiceId] = *channel;
}

void SdlMixerAudioBackend::Stop(int voiceId) {
    const auto it = channelOfVoice_.find(voiceId);
    if (it == channelOfVoice_.end()) {
        return;
    }
    const int channel = it->second;
    // Removed even if the channel has moved on. The audio system also calls Stop for audible
    // voices whose clip ran out, which clears their entries here.
    channelOfVoice_.erase(it);
    // The channel may already play a newer voice once this one ended by itself.
    if (voiceOnChannel_[static_cast<std::size_t>(channel)] == voiceId) {
        mix_.haltChannel(channel);
        voiceOnChannel_[static_cast<std::size_t>(channel)] = 0;
    }
}

void SdlMixerAudioBackend::SetVolume(int voiceId, float volume) {
    const auto it = channelOfVoice_.find(voiceId);
    if (it != channelOfVoice_.end() && voiceOnChannel_[static_cast<std::size_t>(it->second)] == voiceId) {
        mix_.volume(it->second, MixVolume(volume));
    }
}

} // namespace Engine
