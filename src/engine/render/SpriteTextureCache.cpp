/*
 * Loads SVG pictures into textures once per name and hands out the stored pointer afterwards. Get
 * looks in `textures_` and calls Load on a miss; Load falls back to Placeholder, whose one checker
 * board is shared by the names that failed. The cache owns the textures, so it must be destroyed
 * before its SDL renderer.
 */
#include "engine/render/SpriteTextureCache.h"

#include "engine/platform/PlatformLog.h"
#include "engine/render/SdlImageLibrary.h"

#include <SDL.h>
#include <array>
#include <fmt/format.h>

namespace Engine {

SpriteTextureCache::SpriteTextureCache(SDL_Renderer& renderer, std::filesystem::path folder)
    : renderer_(renderer), folder_(std::move(folder)) {}

SpriteTextureCache::~SpriteTextureCache() {
    // Failed names point to the one placeholder, so it is skipped here and destroyed once below.
    for (auto& [name, texture] : textures_) {
        if (texture != placeholder_) {
            SDL_DestroyTexture(texture);
        }
    }
    if (placeholder_ != nullptr) {
        SDL_DestroyTexture(placeholder_);
    }
}

SDL_Texture* SpriteTextureCache::Get(std::string_view name) {
    const auto it = textures_.find(name);
    if (it != textures_.end()) {
        return it->second;
    }
    const std::string key(name);
    SDL_Texture* texture = Load(key);
    // A failure is stored too, so a missing file is neither opened nor logged again on the next
    // frame.
    textures_.emplace(key, texture);
    return texture;
}

SDL_Texture* SpriteTextureCache::Load(const std::string& name) {
    const std::filesystem::path file = folder_ / (name + ".svg");
    std::string error;
    const SdlImageLibrary* images = SdlImageLibrary::Get(error);
    SDL_Surface* surface = images != nullptr ? images->load(file.string().c_str()) : nullptr;
    if (images != nullptr && surface == nullptr) {
        error = SDL_GetError(); // SDL_image reports through SDL's error
    }
    SDL_Texture* texture = surface != nullptr ? SDL_CreateTextureFromSurface(&renderer_, surface) : nullptr;
    if (surface != nullptr) {
        SDL_FreeSurface(surface);
    }
    // The reason comes from `error` when no surface was made, and from SDL when the picture was
    // read but the texture failed.
    if (texture == nullptr) {
        missing_.insert(name);
        PlatformLog::ClassMessage(
            LogType::Error, "SpriteTextureCache",
            fmt::format("picture '{0}' could not be loaded from {1} ({2}); a placeholder is "
                        "drawn instead",
                        name, file.string(), surface == nullptr ? error : std::string(SDL_GetError())));
        return Placeholder();
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

SDL_Texture* SpriteTextureCache::Placeholder() {
    if (placeholder_ != nullptr) {
        return placeholder_;
    }
    constexpr int Size = 8;
    std::array<Uint32, Size * Size> pixels{};
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            // Halving x and y makes squares of 2x2 pixels: (1, 1) gives 0 + 0, magenta, and (2, 0)
            // gives 1 + 0, black.
            pixels[static_cast<std::size_t>(y * Size + x)] =
                ((x / 2 + y / 2) % 2 == 0) ? 0xFFFF00FFu : 0xFF000000u;
        }
    }
    placeholder_ =
        SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, Size, Size);
    if (placeholder_ != nullptr) {
        SDL_UpdateTexture(placeholder_, nullptr, pixels.data(), Size * static_cast<int>(sizeof(Uint32)));
        // Nearest scaling keeps the edges of the squares sharp.
        SDL_SetTextureScaleMode(placeholder_, SDL_ScaleModeNearest);
        SDL_SetTextureBlendMode(placeholder_, SDL_BLENDMODE_BLEND);
    }
    return placeholder_;
}

} // namespace Engine
