/*
 * Reads a saved picture back so that tests can check colours at screen positions. The constructor
 * loads the image and converts it to one fixed pixel layout; At turns a screen position into an
 * image row and column, and Count applies a test to a whole rectangle through At. Check loaded()
 * first, because the other methods use the surface without testing it.
 */
#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>

namespace RenderTests {

struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;

    // The tolerance holds for each channel by itself and includes its limit: with 12, a red of 200
    // matches 212 but not 213.
    bool Near(Rgb o, int tolerance = 12) const {
        return std::abs(r - o.r) <= tolerance && std::abs(g - o.g) <= tolerance &&
               std::abs(b - o.b) <= tolerance;
    }
    friend std::ostream& operator<<(std::ostream& out, Rgb c) {
        return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
    }
};

/// A PNG file read back for checking pixels, addressed in screen pixels (origin bottom-left).
class PixelProbe {
public:
    explicit PixelProbe(const std::filesystem::path& file) {
        SDL_Surface* loaded = IMG_Load(file.string().c_str());
        if (loaded != nullptr) {
            // RGBA32 puts red, green, blue and alpha in that byte order on either endianness,
            // which At relies on when it steps four bytes per pixel.
            surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(loaded);
        }
    }
    ~PixelProbe() {
        if (surface_ != nullptr) {
            SDL_FreeSurface(surface_);
        }
    }
    PixelProbe(const PixelProbe&) = delete;
    PixelProbe& operator=(const PixelProbe&) = delete;

    bool loaded() const { return surface_ != nullptr; }
    int width() const { return surface_->w; }
    int height() const { return surface_->h; }

    Rgb At(float x, float screenY) const {
        const int px = std::clamp(static_cast<int>(x), 0, surface_->w - 1);
        // Image rows run downwards and screen y upwards: in a picture 960 high, y 0 is row 959.
        // Positions outside are clamped to the nearest edge pixel.
        const int py = std::clamp(surface_->h - 1 - static_cast<int>(screenY), 0, surface_->h - 1);
        // Rows are pitch bytes apart, which can be more than width times four.
        const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + py * surface_->pitch;
        const std::uint8_t* p = row + px * 4;
        return {p[0], p[1], p[2]};
    }

    /// Pixels in the screen rectangle that `test` accepts.
    template <class Test>
    int Count(float x0, float y0, float x1, float y1, Test test) const {
        int count = 0;
        // The upper limits are left out, so 2 to 5 covers 2, 3 and 4. Parts outside the picture
        // count its edge pixels again.
        for (int y = static_cast<int>(y0); y < static_cast<int>(y1); ++y) {
            for (int x = static_cast<int>(x0); x < static_cast<int>(x1); ++x) {
                count += test(At(static_cast<float>(x), static_cast<float>(y))) ? 1 : 0;
            }
        }
        return count;
    }

private:
    SDL_Surface* surface_ = nullptr;
};

} // namespace RenderTests
