/*
 * Renders strings with SDL_ttf and keeps them as textures, keyed by pixel size and text. Get
 * serves drawing and stamps the string with the current frame number; EndFrame advances that
 * number and drops strings long unused. Measure works without textures, from one fixed font size.
 * If SDL_ttf or the font fails at the start, Get returns empty glyphs and Measure returns 0.
 */
#include "engine/render/TextRasterizer.h"

#include "engine/platform/PlatformLog.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace Engine {
namespace {

constexpr int MeasureSize = 64;
constexpr int MaxPixelSize = 400;
constexpr std::uint64_t FramesKept = 120;

} // namespace

TextRasterizer::TextRasterizer(SDL_Renderer& renderer, std::filesystem::path fontFile)
    : renderer_(renderer), fontFile_(std::move(fontFile)) {
    if (TTF_Init() != 0) {
        PlatformLog::ClassMessage(
            LogType::Error, "TextRasterizer",
            fmt::format("SDL_ttf could not start ({0}); no text is drawn", TTF_GetError()));
        return;
    }
    // Kept apart from `available_`: when only the font fails, the destructor must still call
    // TTF_Quit.
    ttfStarted_ = true;
    available_ = true;
    if (Font(MeasureSize) == nullptr) {
        available_ = false;
        PlatformLog::ClassMessage(LogType::Error, "TextRasterizer",
                                  fmt::format("font {0} could not be opened ({1}); no text is drawn",
                                              fontFile_.string(), TTF_GetError()));
    }
}

TextRasterizer::~TextRasterizer() {
    for (auto& [key, entry] : strings_) {
        SDL_DestroyTexture(entry.glyphs.texture);
    }
    // Fonts must be closed before TTF_Quit.
    for (auto& [size, font] : fonts_) {
        if (font != nullptr) {
            TTF_CloseFont(font);
        }
    }
    if (ttfStarted_) {
        TTF_Quit();
    }
}

TTF_Font* TextRasterizer::Font(int pixelSize) {
    const auto it = fonts_.find(pixelSize);
    if (it != fonts_.end()) {
        return it->second;
    }
    TTF_Font* font = TTF_OpenFont(fontFile_.string().c_str(), pixelSize);
    // A null font is stored as well, so a size that cannot be opened is not tried again.
    fonts_.emplace(pixelSize, font);
    return font;
}

TextRasterizer::Glyphs TextRasterizer::Get(std::string_view text, float pixelSize) {
    if (!available_ || text.empty()) {
        return {};
    }
    // Sizes 15.6 and 16.2 both round to 16 and so share one texture.
    const int size = std::clamp(static_cast<int>(std::lround(pixelSize)), 1, MaxPixelSize);
    const auto key = std::make_pair(size, std::string(text));
    const auto it = strings_.find(key);
    if (it != strings_.end()) {
        it->second.lastUsed = frame_;
        return it->second.glyphs;
    }
    Glyphs glyphs;
    TTF_Font* font = Font(size);
    // White glyphs let the caller tint the texture; `key.second` supplies the terminating null
    // that a string_view may lack.
    SDL_Surface* surface =
        font != nullptr ? TTF_RenderUTF8_Blended(font, key.second.c_str(), {255, 255, 255, 255}) : nullptr;
    if (surface != nullptr) {
        glyphs.texture = SDL_CreateTextureFromSurface(&renderer_, surface);
        glyphs.width = surface->w;
        glyphs.height = surface->h;
        SDL_FreeSurface(surface);
        SDL_SetTextureBlendMode(glyphs.texture, SDL_BLENDMODE_BLEND);
    }
    // A failed render is stored as empty glyphs, so it is not retried until the entry is dropped.
    strings_.emplace(key, Entry{glyphs, frame_});
    return glyphs;
}

float TextRasterizer::Measure(std::string_view text, float fontSize) {
    TTF_Font* font = available_ ? Font(MeasureSize) : nullptr;
    int width = 0;
    int height = 0;
    if (font == nullptr || text.empty() ||
        TTF_SizeUTF8(font, std::string(text).c_str(), &width, &height) != 0) {
        return 0.0f;
    }
    // A string 128 pixels wide at size 64 measures 128 * 16 / 64 = 32 at font size 16.
    return static_cast<float>(width) * fontSize / static_cast<float>(MeasureSize);
}

void TextRasterizer::EndFrame() {
    ++frame_;
    for (auto it = strings_.begin(); it != strings_.end();) {
        // A string last used at frame 10 is kept at 130 and dropped at 131, where its age is 121.
        if (frame_ - it->second.lastUsed > FramesKept) {
            SDL_DestroyTexture(it->second.glyphs.texture);
            it = strings_.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace Engine
