#pragma once

#include "engine/ui/SpriteMarkup.h"

#include <functional>
#include <string_view>
#include <vector>

namespace Engine::UI {

/// How wide text is drawn. The renderer, which knows the fonts, installs the real measure; without it
/// a fixed estimate is used (half the font size per character), so layouts still work headless.
/// Inline pictures are as wide as the font size.
class TextMeasure {
public:
    /// Width of `text` (one line, no markup) at `fontSize`, in canvas units.
    using Function = std::function<float(std::string_view text, float fontSize)>;

    /// An empty function brings back the estimate. Every canvas is laid out again.
    static void SetFunction(Function function);
    /// Whether widths are the estimate (no measure installed): layouts can differ from a run with fonts.
    static bool IsEstimate();

    static float Width(std::string_view text, float fontSize);
    static float Width(const std::vector<TextRun>& runs, float fontSize);
    /// Half the font size per character (UTF-8 code point).
    static float EstimateWidth(std::string_view text, float fontSize);
};

} // namespace Engine::UI
