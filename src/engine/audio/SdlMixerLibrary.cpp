#include "engine/audio/SdlMixerLibrary.h"

#include "engine/platform/SharedLibrary.h"

namespace Engine {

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
    SharedLibrary library;
    return library.Open(FileName, error_) && library.Find("Mix_OpenAudio", openAudio, error_) &&
           library.Find("Mix_CloseAudio", closeAudio, error_) &&
           library.Find("Mix_QuerySpec", querySpec, error_) &&
           library.Find("Mix_AllocateChannels", allocateChannels, error_) &&
           library.Find("Mix_QuickLoad_RAW", quickLoadRaw, error_) &&
           library.Find("Mix_FreeChunk", freeChunk, error_) &&
           library.Find("Mix_PlayChannel", playChannel, error_) &&
           library.Find("Mix_HaltChannel", haltChannel, error_) &&
           library.Find("Mix_Playing", playing, error_) && library.Find("Mix_Volume", volume, error_);
}

} // namespace Engine
