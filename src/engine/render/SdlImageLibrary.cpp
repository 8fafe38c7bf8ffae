#include "engine/render/SdlImageLibrary.h"

#include "engine/platform/SharedLibrary.h"

namespace Engine {

const SdlImageLibrary* SdlImageLibrary::Get(std::string& error) {
    static const SdlImageLibrary library = [] {
        SdlImageLibrary opened;
        opened.open_ = opened.Open();
        return opened;
    }();
    if (!library.open_) {
        error = library.error_;
        return nullptr;
    }
    return &library;
}

bool SdlImageLibrary::Open() {
    SharedLibrary library;
    return library.Open(FileName, error_) && library.Find("IMG_Load", load, error_) &&
           library.Find("IMG_SavePNG", savePng, error_);
}

} // namespace Engine
