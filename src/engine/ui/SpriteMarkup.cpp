/*
 * Splits label text into plain runs and picture runs in one pass from left to right. The parser
 * finds candidate tags by their angle brackets and hands the inside to a small cursor-based
 * reader, which either yields a sprite name or rejects the tag. Rejected tags and stray brackets
 * go into the same pending buffer as ordinary text, which is flushed only before a picture and at
 * the end.
 */
#include "engine/ui/SpriteMarkup.h"

#include <cctype>
#include <optional>

namespace Engine::UI {

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t';
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        // tolower is undefined for negative values, so bytes above 127 must pass through unsigned
        // char first.
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

/// Reads a picture tag's inside (between '<' and '>'): "sprite name=ID" with optional spaces and
/// quotes. The sprite name, or nothing when the tag is something else.
std::optional<std::string> ReadPictureName(std::string_view inside) {
    // The helpers below share this cursor. It never exceeds the size, which keeps the subtraction
    // in readWord from wrapping round.
    std::size_t at = 0;
    auto skipSpaces = [&] {
        while (at < inside.size() && IsSpace(inside[at])) {
            ++at;
        }
    };
    auto readWord = [&](std::string_view word) {
        if (inside.size() - at < word.size() || !EqualsIgnoringCase(inside.substr(at, word.size()), word)) {
            return false;
        }
        at += word.size();
        return true;
    };
    skipSpaces();
    if (!readWord("sprite")) {
        return std::nullopt;
    }
    if (at >= inside.size() || !IsSpace(inside[at])) {
        return std::nullopt; // "<spritename=…>" or "<sprite=…>" is not the named form
    }
    skipSpaces();
    if (!readWord("name")) {
        return std::nullopt;
    }
    skipSpaces();
    if (at >= inside.size() || inside[at] != '=') {
        return std::nullopt;
    }
    ++at;
    skipSpaces();
    std::string_view name;
    if (at < inside.size() && (inside[at] == '"' || inside[at] == '\'')) {
        // A quoted name may hold spaces and the other kind of quote; it ends at the next quote of
        // the kind that opened it.
        const char quote = inside[at++];
        const std::size_t close = inside.find(quote, at);
        if (close == std::string_view::npos) {
            return std::nullopt;
        }
        name = inside.substr(at, close - at);
        at = close + 1;
    } else {
        const std::size_t begin = at;
        while (at < inside.size() && !IsSpace(inside[at])) {
            ++at;
        }
        name = inside.substr(begin, at - begin);
    }
    skipSpaces();
    // Anything left over rejects the whole tag: "sprite name=coin size=2" stops before "size" and
    // stays text.
    if (at != inside.size() || name.empty()) {
        return std::nullopt;
    }
    return std::string(name);
}

} // namespace

std::vector<TextRun> SpriteMarkup::Parse(std::string_view text) {
    std::vector<TextRun> runs;
    std::string pending;
    auto flush = [&] {
        if (!pending.empty()) {
            runs.push_back(TextRun::Plain(std::move(pending)));
            // A moved-from string has unspecified contents, so it is cleared before reuse.
            pending.clear();
        }
    };
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t open = text.find('<', at);
        if (open == std::string_view::npos) {
            pending.append(text.substr(at));
            break;
        }
        pending.append(text.substr(at, open - at));
        const std::size_t close = text.find('>', open + 1);
        const std::size_t nextOpen = text.find('<', open + 1);
        // In "a < b <sprite name=coin>" the first bracket meets another '<' before any '>', so it
        // alone becomes text and the real tag is still found. It also means that a name cannot
        // contain angle brackets, even when quoted.
        if (close == std::string_view::npos || (nextOpen != std::string_view::npos && nextOpen < close)) {
            pending.push_back('<'); // a lone '<' is text; the scan goes on after it
            at = open + 1;
            continue;
        }
        if (auto name = ReadPictureName(text.substr(open + 1, close - open - 1))) {
            flush();
            runs.push_back(TextRun::Picture(std::move(*name)));
        } else {
            pending.append(text.substr(open, close - open + 1));
        }
        at = close + 1;
    }
    flush();
    return runs;
}

} // namespace Engine::UI
