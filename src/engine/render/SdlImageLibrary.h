#pragma once

#include "engine/platform/SharedLibrary.h"

#include <SDL_image.h>
#include <string>

namespace Engine {

/// SDL_image, opened when the first picture is read or written instead of when the program starts:
/// headless runs draw nothing, and the library brings the JPEG, TIFF and WebP codecs with it. Only the
/// functions the renderer uses are looked up.
class SdlImageLibrary {
public:
    /// The shared library opened, as the Debian package installs it.
    static constexpr const char* FileName = "libSDL2_image-2.0.so.0";

    /// The library, opened once; nullptr when it cannot be opened, with the reason in `error`.
    static const SdlImageLibrary* Get(std::string& error);

    SDL_Surface*(SDLCALL* load)(const char* file) = nullptr;
    int(SDLCALL* savePng)(SDL_Surface* surface, const char* file) = nullptr;

private:
    SdlImageLibrary() = default;
    friend const SdlImageLibrary* OpenOnce<SdlImageLibrary>(std::string& error);
    /// Opens the library and looks every function up; false with the reason in `error`.
    bool Open(std::string& error);
};

} // namespace Engine
