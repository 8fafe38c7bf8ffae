/*
 * Opens SDL_image and looks up its load and PNG functions in turn; the first failure stops the
 * chain, keeping its reason.
 */
#include "engine/render/SdlImageLibrary.h"

#include "engine/platform/SharedLibrary.h"

namespace Engine {

const SdlImageLibrary* SdlImageLibrary::Get(std::string& error) {
    return OpenOnce<SdlImageLibrary>(error);
}

bool SdlImageLibrary::Open(std::string& error) {
    SharedLibrary library;
    return library.Open(FileName, error) && library.Find("IMG_Load", load, error) &&
           library.Find("IMG_SavePNG", savePng, error);
}

} // namespace Engine
