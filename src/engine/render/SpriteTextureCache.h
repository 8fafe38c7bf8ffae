#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>

struct SDL_Renderer;
struct SDL_Texture;

namespace Engine {

/// The pictures of one SDL renderer by name: content/art/<name>.svg, rasterized by SDL_image on first use
/// and kept. A picture that cannot be loaded is drawn as a magenta and black checker board, and said once
/// in the log.
class SpriteTextureCache {
public:
    SpriteTextureCache(SDL_Renderer& renderer, std::filesystem::path folder);
    ~SpriteTextureCache();
    SpriteTextureCache(const SpriteTextureCache&) = delete;
    SpriteTextureCache& operator=(const SpriteTextureCache&) = delete;

    /// Never null: the picture, or the placeholder.
    SDL_Texture* Get(std::string_view name);
    bool IsMissing(std::string_view name) const { return missing_.contains(std::string(name)); }

private:
    SDL_Texture* Load(const std::string& name);
    SDL_Texture* Placeholder();

    SDL_Renderer& renderer_;
    std::filesystem::path folder_;
    std::map<std::string, SDL_Texture*, std::less<>> textures_;
    std::set<std::string> missing_;
    SDL_Texture* placeholder_ = nullptr;
};

} // namespace Engine
