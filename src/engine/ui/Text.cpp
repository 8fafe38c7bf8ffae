/*
 * Breaks a label into lines and derives its preferred size from them. The text becomes runs, the
 * runs become unbreakable pieces, and the pieces are packed greedily into lines, with neighbouring
 * text joined again on the way. Width is taken from the widest line, height from the number of
 * lines at the rectangle's current width.
 */
#include "engine/ui/Text.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/TextMeasure.h"

#include <algorithm>

namespace Engine::UI {

namespace {

/// A piece that never breaks inside: a word with the spaces after it, a picture, or a line feed.
struct Piece {
    TextRun run;
    bool lineFeed = false;
};

// "go  now" gives "go  " and "now": a piece ends where a space is followed by something else.
// Pieces do not span runs, so a line may break between a word and a picture that touches it.
std::vector<Piece> SplitIntoPieces(const std::vector<TextRun>& runs) {
    std::vector<Piece> pieces;
    for (const TextRun& run : runs) {
        if (run.kind == TextRun::Kind::Sprite) {
            pieces.push_back({run, false});
            continue;
        }
        std::string word;
        bool inSpaces = false;
        for (const char c : run.value) {
            if (c == '\n') {
                if (!word.empty()) {
                    pieces.push_back({TextRun::Plain(std::move(word)), false});
                    word.clear();
                }
                pieces.push_back({{}, true});
                inSpaces = false;
                continue;
            }
            const bool space = c == ' ';
            if (!space && inSpaces) {
                pieces.push_back({TextRun::Plain(std::move(word)), false});
                word.clear();
            }
            inSpaces = space;
            word.push_back(c);
        }
        if (!word.empty()) {
            pieces.push_back({TextRun::Plain(std::move(word)), false});
        }
    }
    return pieces;
}

void Append(Text::Line& line, const TextRun& run) {
    if (run.kind == TextRun::Kind::Text && !line.empty() && line.back().kind == TextRun::Kind::Text) {
        line.back().value += run.value;
        return;
    }
    line.push_back(run);
}

/// Spaces at the end of a line take no room.
void TrimEnd(Text::Line& line) {
    while (!line.empty() && line.back().kind == TextRun::Kind::Text) {
        std::string& value = line.back().value;
        // For a run of nothing but spaces the search gives npos, and npos + 1 wraps to 0, so the
        // whole value is erased and the run is dropped.
        value.erase(value.find_last_not_of(' ') + 1);
        if (!value.empty()) {
            return;
        }
        line.pop_back();
    }
}

// The width a piece needs at the end of a line; a picture counts as one font size wide.
float TrimmedWidth(const TextRun& run, float fontSize) {
    if (run.kind == TextRun::Kind::Sprite) {
        return fontSize;
    }
    const std::size_t end = run.value.find_last_not_of(' ');
    return end == std::string::npos
               ? 0.0f
               : TextMeasure::Width(std::string_view(run.value).substr(0, end + 1), fontSize);
}

} // namespace

std::vector<TextRun> Text::Runs() const {
    if (richText) {
        return SpriteMarkup::Parse(text);
    }
    if (text.empty()) {
        return {};
    }
    return {TextRun::Plain(text)};
}

std::vector<Text::Line> Text::Lines(float maxWidth) const {
    std::vector<Line> lines;
    if (text.empty()) {
        return lines;
    }
    Line line;
    float width = 0.0f;
    for (const Piece& piece : SplitIntoPieces(Runs())) {
        if (piece.lineFeed) {
            TrimEnd(line);
            lines.push_back(std::move(line));
            line.clear();
            width = 0.0f;
            continue;
        }
        // Trailing spaces are left out of the test: at 60 of 100, a word of 38 plus a space of 6
        // still fits. A piece wider than the limit gets a line to itself and overflows, since an
        // empty line is not broken.
        if (wrapping && !line.empty() && width + TrimmedWidth(piece.run, fontSize) > maxWidth) {
            TrimEnd(line);
            lines.push_back(std::move(line));
            line.clear();
            width = 0.0f;
        }
        // The full width counts here, because the spaces do take room once another piece follows.
        width += TextMeasure::Width({piece.run}, fontSize);
        Append(line, piece.run);
    }
    // The last line is added even when empty, so "a\n" gives two lines and text of spaces alone
    // gives one.
    TrimEnd(line);
    lines.push_back(std::move(line));
    return lines;
}

std::vector<Text::Line> Text::LinesInRect() const {
    const RectTransform* rect = rectTransform();
    // An infinite width means that only line feeds break the text.
    return Lines(rect != nullptr && wrapping ? rect->size().x : std::numeric_limits<float>::infinity());
}

float Text::preferredWidth() const {
    float widest = 0.0f;
    for (const Line& line : Lines()) {
        widest = std::max(widest, TextMeasure::Width(line, fontSize));
    }
    return widest;
}

float Text::preferredHeight() const {
    // Depends on the rectangle's width when wrapping, so that width must be settled first. Empty
    // text has no lines and so height 0.
    return static_cast<float>(LinesInRect().size()) * lineHeight();
}

void Text::OnPopulateMesh(UIMesh& /*mesh*/) const {}

} // namespace Engine::UI
