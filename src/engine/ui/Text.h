#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/SpriteMarkup.h"
#include "engine/ui/TextAnchor.h"

#include <limits>
#include <string>
#include <vector>

namespace Engine::UI {

/// A text label. With `richText` the inline picture markup `<sprite name=ID>` shows the picture ID at
/// the text's height. Lines break at line feeds and, with `wrapping`, between words that would pass the
/// rectangle's width (a single word wider than that overflows). Glyphs are drawn by the renderer; the
/// label only tells what to draw and how big it is.
class Text final : public Graphic {
public:
    using Line = std::vector<TextRun>;

    std::string text;
    float fontSize = 36.0f;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrapping = true;
    bool richText = true;
    float lineSpacing = 1.0f; ///< Line height as a multiple of the font size.

    Text() { raycastTarget = false; }

    /// The text split into text and picture runs (one text run without rich text).
    std::vector<TextRun> Runs() const;
    /// The runs broken into lines no wider than `maxWidth` (when wrapping).
    std::vector<Line> Lines(float maxWidth = std::numeric_limits<float>::infinity()) const;
    /// The lines as they fit the current rectangle.
    std::vector<Line> LinesInRect() const;

    /// The width of the longest line without wrapping.
    float preferredWidth() const;
    /// The height of the lines as they wrap in the current rectangle.
    float preferredHeight() const;
    float lineHeight() const { return fontSize * lineSpacing; }

protected:
    void OnPopulateMesh(UIMesh& mesh) const override;
};

} // namespace Engine::UI
