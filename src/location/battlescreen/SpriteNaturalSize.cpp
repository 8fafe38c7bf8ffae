/*
 * Finds a picture's own size by reading the width and height attributes from the opening tag of
 * its SVG file. Get loads the file and remembers the outcome by name, Parse isolates the tag, and
 * ReadAttribute turns one attribute into a number. It is a plain text search, not an XML parser.
 */
#include "location/battlescreen/SpriteNaturalSize.h"

#include "engine/platform/ContentPath.h"

#include <charconv>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

namespace Game::Location::BattleScreen {

namespace {

std::optional<float> ReadAttribute(std::string_view tag, std::string_view name) {
    // The leading space keeps a search for width from matching inside stroke-width. Only
    // double-quoted values written straight after the equals sign are found.
    const std::string key = " " + std::string(name) + "=\"";
    const std::size_t at = tag.find(key);
    if (at == std::string_view::npos) {
        return std::nullopt;
    }
    const char* first = tag.data() + at + key.size();
    const char* last = tag.data() + tag.size();
    float value = 0.0f;
    // Parsing stops at the first character that is not part of the number, so 48px gives 48. Text
    // without a leading number, zero and negative values count as no size.
    const auto [end, error] = std::from_chars(first, last, value);
    if (error != std::errc{} || end == first || value <= 0.0f) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::optional<Engine::Vector2> SpriteNaturalSize::Parse(std::string_view svg) {
    const std::size_t open = svg.find("<svg");
    if (open == std::string_view::npos) {
        return std::nullopt;
    }
    const std::size_t close = svg.find('>', open);
    // Cutting the text at the end of the root tag keeps the widths and heights of inner shapes
    // from being taken for the picture's size.
    const std::string_view tag = svg.substr(open, close == std::string_view::npos ? svg.npos : close - open);
    const std::optional<float> width = ReadAttribute(tag, "width");
    const std::optional<float> height = ReadAttribute(tag, "height");
    if (!width || !height) {
        return std::nullopt;
    }
    return Engine::Vector2{*width, *height};
}

std::optional<Engine::Vector2> SpriteNaturalSize::Get(std::string_view spriteName) {
    static std::map<std::string, std::optional<Engine::Vector2>, std::less<>> known;
    if (const auto found = known.find(spriteName); found != known.end()) {
        return found->second;
    }
    std::ifstream file(Engine::ContentPath::Get("art") / (std::string(spriteName) + ".svg"),
                       std::ios::binary);
    std::optional<Engine::Vector2> size;
    if (file) {
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        size = Parse(text);
    }
    // An empty result is stored too, so a missing or sizeless file is not opened again on each
    // call, and a file that appears later is not noticed.
    known.emplace(std::string(spriteName), size);
    return size;
}

} // namespace Game::Location::BattleScreen
