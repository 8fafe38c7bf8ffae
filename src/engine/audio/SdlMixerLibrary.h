#pragma once

#include "engine/platform/SharedLibrary.h"

#include <SDL_mixer.h>
#include <string>

namespace Engine {

/// SDL_mixer, opened when sound is first wanted instead of when the program starts: headless runs, tools and
/// offscreen pictures never play a sound, and the mixer brings a dozen codec libraries with it. Only the
/// functions the backend uses are looked up.
class SdlMixerLibrary {
public:
    /// The shared library opened, as the Debian package installs it.
    static constexpr const char* FileName = "libSDL2_mixer-2.0.so.0";

    /// The library, opened once; nullptr when it cannot be opened, with the reason in `error`.
    static const SdlMixerLibrary* Get(std::string& error);

    int(SDLCALL* openAudio)(int frequency, Uint16 format, int channels, int chunkSize) = nullptr;
    void(SDLCALL* closeAudio)() = nullptr;
    int(SDLCALL* querySpec)(int* frequency, Uint16* format, int* channels) = nullptr;
    int(SDLCALL* allocateChannels)(int channels) = nullptr;
    Mix_Chunk*(SDLCALL* quickLoadRaw)(Uint8* memory, Uint32 length) = nullptr;
    void(SDLCALL* freeChunk)(Mix_Chunk* chunk) = nullptr;
    int(SDLCALL* playChannel)(int channel, Mix_Chunk* chunk, int loops) = nullptr;
    int(SDLCALL* haltChannel)(int channel) = nullptr;
    int(SDLCALL* playing)(int channel) = nullptr;
    int(SDLCALL* volume)(int channel, int volume) = nullptr;

private:
    SdlMixerLibrary() = default;
    friend const SdlMixerLibrary* OpenOnce<SdlMixerLibrary>(std::string& error);
    /// Opens the library and looks every function up; false with the reason in `error`.
    bool Open(std::string& error);
};

} // namespace Engine
