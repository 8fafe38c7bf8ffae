#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <utility>

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace Engine {

/// Glyph strings of one SDL renderer, drawn with one TrueType font through SDL_ttf: fonts are opened per
/// pixel size, rendered strings are kept as textures while they are in use (dropped after some frames
/// unused). It also measures text for the interface's layout.
class TextRasterizer {
public:
    static constexpr const char* DefaultFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    TextRasterizer(SDL_Renderer& renderer, std::filesystem::path fontFile);
    ~TextRasterizer();
    TextRasterizer(const TextRasterizer&) = delete;
    TextRasterizer& operator=(const TextRasterizer&) = delete;

    /// False when the font could not be opened (said once in the log); nothing is drawn then.
    bool isAvailable() const { return available_; }

    struct Glyphs {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };
    /// White glyphs of `text` at `pixelSize`, to be tinted by the caller; no texture for empty text.
    Glyphs Get(std::string_view text, float pixelSize);

    /// Width of `text` at `fontSize` in the same units.
    float Measure(std::string_view text, float fontSize);

    /// Drops the strings not used for a while; call once per frame.
    void EndFrame();

private:
    struct Entry {
        Glyphs glyphs;
        std::uint64_t lastUsed = 0;
    };

    TTF_Font* Font(int pixelSize);

    SDL_Renderer& renderer_;
    std::filesystem::path fontFile_;
    bool ttfStarted_ = false;
    bool available_ = false;
    std::map<int, TTF_Font*> fonts_;
    std::map<std::pair<int, std::string>, Entry, std::less<>> strings_;
    std::uint64_t frame_ = 0;
};

} // namespace Engine
