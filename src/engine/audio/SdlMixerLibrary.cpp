/*
 * Fills a table of SDL_mixer function pointers from the shared library at run time, so callers
 * reach the mixer through the object Get returns.
 */
#include "engine/audio/SdlMixerLibrary.h"

#include "engine/platform/SharedLibrary.h"

namespace Engine {

const SdlMixerLibrary* SdlMixerLibrary::Get(std::string& error) {
    return OpenOnce<SdlMixerLibrary>(error);
}

bool SdlMixerLibrary::Open(std::string& error) {
    SharedLibrary library;
    // The chain stops at the first step that fails, so `error` keeps the reason of that step and
    // the pointers after it stay null.
    return library.Open(FileName, error) && library.Find("Mix_OpenAudio", openAudio, error) &&
           library.Find("Mix_CloseAudio", closeAudio, error) &&
           library.Find("Mix_QuerySpec", querySpec, error) &&
           library.Find("Mix_AllocateChannels", allocateChannels, error) &&
           library.Find("Mix_QuickLoad_RAW", quickLoadRaw, error) &&
           library.Find("Mix_FreeChunk", freeChunk, error) &&
           library.Find("Mix_PlayChannel", playChannel, error) &&
           library.Find("Mix_HaltChannel", haltChannel, error) &&
           library.Find("Mix_Playing", playing, error) && library.Find("Mix_Volume", volume, error);
}

} // namespace Engine
