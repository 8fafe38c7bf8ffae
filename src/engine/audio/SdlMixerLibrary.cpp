#include "engine/audio/SdlMixerLibrary.h"

#include <SDL_loadso.h>

namespace Engine {

namespace {

template <class Function>
bool Find(void* library, const char* name, Function& function, std::string& error) {
    function = reinterpret_cast<Function>(SDL_LoadFunction(library, name));
    if (function == nullptr) {
        error = std::string(SdlMixerLibrary::FileName) + " has no " + name;
        return false;
    }
    return true;
}

} // namespace

const SdlMixerLibrary* SdlMixerLibrary::Get(std::string& error) {
    static const SdlMixerLibrary library = [] {
        SdlMixerLibrary opened;
        opened.open_ = opened.Open();
        return opened;
    }();
    if (!library.open_) {
        error = library.error_;
        return nullptr;
    }
    return &library;
}

bool SdlMixerLibrary::Open() {
    // Kept open for the whole process: chunks and the device live as long as the program may play.
    void* library = SDL_LoadObject(FileName);
    if (library == nullptr) {
        const std::string reason = SDL_GetError();
        error_ = reason.empty() ? std::string("cannot open ") + FileName : reason;
        return false;
    }
    return Find(library, "Mix_OpenAudio", openAudio, error_) &&
           Find(library, "Mix_CloseAudio", closeAudio, error_) &&
           Find(library, "Mix_QuerySpec", querySpec, error_) &&
           Find(library, "Mix_AllocateChannels", allocateChannels, error_) &&
           Find(library, "Mix_QuickLoad_RAW", quickLoadRaw, error_) &&
           Find(library, "Mix_FreeChunk", freeChunk, error_) &&
           Find(library, "Mix_PlayChannel", playChannel, error_) &&
           Find(library, "Mix_HaltChannel", haltChannel, error_) &&
           Find(library, "Mix_Playing", playing, error_) && Find(library, "Mix_Volume", volume, error_);
}

} // namespace Engine
