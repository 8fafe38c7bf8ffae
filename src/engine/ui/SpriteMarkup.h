#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine::UI {

/// One piece of a label: plain text, or an inline picture drawn at the text's height.
struct TextRun {
    enum class Kind { Text, Sprite };

    Kind kind = Kind::Text;
    std::string value; ///< The text, or the picture's sprite name.

    static TextRun Plain(std::string text) { return {Kind::Text, std::move(text)}; }
    static TextRun Picture(std::string name) { return {Kind::Sprite, std::move(name)}; }
    bool operator==(const TextRun&) const = default;
};

/// The inline picture markup of labels: `<sprite name=coin>` (the name may be quoted, the words may be
/// in any letter case and spaced out) becomes a picture run; everything else, including tags that are
/// not well-formed picture tags, stays text. Neighbouring text is joined into one run; empty text runs
/// are left out.
class SpriteMarkup {
public:
    static std::vector<TextRun> Parse(std::string_view text);
};

} // namespace Engine::UI
