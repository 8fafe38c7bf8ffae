/*
 * Measures text through one process-wide function, or by a fixed estimate while that function is
 * empty. The width of a list of runs is summed from the single-string width, so both overloads
 * follow the same choice.
 */
#include "engine/ui/TextMeasure.h"

#include "engine/core/HierarchyVersion.h"

namespace Engine::UI {

namespace {

TextMeasure::Function& Installed() {
    // A function-local static is built on first use, so this also works during the static
    // initialisation of other files.
    static TextMeasure::Function function;
    return function;
}

} // namespace

void TextMeasure::SetFunction(Function function) {
    Installed() = std::move(function);
    HierarchyVersion::Advance(); // every layout that measured text is out of date
}

bool TextMeasure::IsEstimate() {
    return !Installed();
}

float TextMeasure::EstimateWidth(std::string_view text, float fontSize) {
    std::size_t characters = 0;
    for (const char c : text) {
        // "бой" is six bytes but counts as 3 characters, which gives 54 units at font size 36.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) { // not a continuation byte
            ++characters;
        }
    }
    return static_cast<float>(characters) * fontSize * 0.5f;
}

float TextMeasure::Width(std::string_view text, float fontSize) {
    const Function& function = Installed();
    return function ? function(text, fontSize) : EstimateWidth(text, fontSize);
}

float TextMeasure::Width(const std::vector<TextRun>& runs, float fontSize) {
    float width = 0.0f;
    for (const TextRun& run : runs) {
        width += run.kind == TextRun::Kind::Sprite ? fontSize : Width(run.value, fontSize);
    }
    return width;
}

} // namespace Engine::UI
