/*
 * Reads the placeholders of a localized text and fills them. Walk is the single scanner: it hands
 * literal pieces and parsed placeholders, in text order, to two callbacks and stops at the first
 * error. Parse uses it to collect placeholders, Format to build the output, so both accept exactly
 * the same syntax. Walk, ReadPlaceholder and Format's callback write to the same error string, and
 * none of them clears it on success, so callers should pass a fresh one.
 */
#include "localization/TextFormat.h"

#include "localization/PluralRules.h"

#include <algorithm>
#include <fmt/format.h>

namespace Game::Localization::TextFormat {

namespace {

// ASCII only and independent of the locale, so a placeholder name with other letters is refused as
// malformed.
bool IsWordCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

/// Splits at every '|'.
std::vector<std::string> SplitForms(std::string_view text) {
    // The result has at least one entry, even for an empty text, and empty pieces are kept: "a|"
    // gives "a" and "". Format relies on this when it subtracts 1 from the number of forms.
    std::vector<std::string> forms;
    std::size_t start = 0;
    for (;;) {
        const std::size_t bar = text.find('|', start);
        forms.emplace_back(
            text.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start));
        if (bar == std::string_view::npos) {
            return forms;
        }
        start = bar + 1;
    }
}

/// Reads the inside of one placeholder; nothing, with `error`, when it is none.
std::optional<Placeholder> ReadPlaceholder(std::string_view inner, std::size_t position, std::string& error) {
    Placeholder placeholder;
    placeholder.position = position;
    if (inner.empty()) {
        error = fmt::format("'{{}}' at position {0} is an empty placeholder", position);
        return std::nullopt;
    }
    if (std::all_of(inner.begin(), inner.end(), IsWordCharacter)) {
        // Digits alone are an argument number; a mix such as "1a" is a name.
        if (std::all_of(inner.begin(), inner.end(), IsDigit)) {
            // Nine digits at most keep std::stoul in range even where unsigned long has 32 bits.
            if (inner.size() > 9) {
                error = fmt::format("'{{{0}}}' at position {1} is no placeholder", inner, position);
                return std::nullopt;
            }
            placeholder.kind = Placeholder::Kind::Numbered;
            placeholder.index = std::stoul(std::string(inner));
        } else {
            placeholder.kind = Placeholder::Kind::Named;
            placeholder.name = std::string(inner);
        }
        return placeholder;
    }
    std::size_t digits = 0;
    while (digits < inner.size() && IsDigit(inner[digits])) {
        ++digits;
    }
    // Reading inner[digits] stays in bounds: an inside made only of digits has returned above, so
    // a character that is no digit remains to stop the loop.
    if (digits == 0 || digits > 9 || (inner[digits] != ':' && inner[digits] != '|')) {
        error = fmt::format("'{{{0}}}' at position {1} is no placeholder", inner, position);
        return std::nullopt;
    }
    placeholder.index = std::stoul(std::string(inner.substr(0, digits)));
    // Skips the separator: "0:F1" leaves the format "F1", and "0|wave|waves" leaves "wave|waves",
    // which splits into two forms. "0:" leaves an empty format, which Format treats as none.
    const std::string_view rest = inner.substr(digits + 1);
    if (inner[digits] == ':') {
        placeholder.kind = Placeholder::Kind::Numbered;
        placeholder.format = std::string(rest);
    } else {
        placeholder.kind = Placeholder::Kind::Plural;
        placeholder.forms = SplitForms(rest);
    }
    return placeholder;
}

/// Walks `text`: literal pieces go to `literal`, placeholders to `placeholder`. False, with `error`, at
/// the first malformed brace.
template <class Literal, class OnPlaceholder>
bool Walk(std::string_view text, std::string& error, Literal literal, OnPlaceholder placeholder) {
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '{' || c == '}') {
            // Doubled braces are tested before anything else, so "{{0}}" comes out as the literal
            // "{0}" and is not read as a placeholder.
            if (i + 1 < text.size() && text[i + 1] == c) {
                literal(std::string_view(&text[i], 1));
                i += 2;
                continue;
            }
            if (c == '}') {
                error =
                    fmt::format("'}}' at position {0} closes no placeholder (write '}}}}' for a brace)", i);
                return false;
            }
            const std::size_t close = text.find('}', i + 1);
            const std::size_t nested = text.find('{', i + 1);
            // An opening brace before the closing one also counts as not closed, so placeholders
            // cannot nest and a plural form cannot contain another placeholder.
            if (close == std::string_view::npos || (nested != std::string_view::npos && nested < close)) {
                error = fmt::format("'{{' at position {0} is not closed (write '{{{{' for a brace)", i);
                return false;
            }
            const std::optional<Placeholder> read =
                ReadPlaceholder(text.substr(i + 1, close - i - 1), i, error);
            if (!read) {
                return false;
            }
            // The callback sets the error itself before it returns false.
            if (!placeholder(*read)) {
                return false;
            }
            i = close + 1;
            continue;
        }
        // Hands over the whole run up to the next brace. Bytes of multibyte UTF-8 characters never
        // equal a brace, so the search cannot cut a character in two.
        const std::size_t next = text.find_first_of("{}", i);
        const std::size_t end = next == std::string_view::npos ? text.size() : next;
        literal(text.substr(i, end - i));
        i = end;
    }
    return true;
}

} // namespace

std::string Placeholder::Signature() const {
    switch (kind) {
    case Kind::Named:
        return "{" + name + "}";
    // Doubled braces are fmt's escape for single ones, so index 0 gives "{0|…}".
    case Kind::Plural:
        return fmt::format("{{{0}|…}}", index);
    case Kind::Numbered:
        break;
    }
    return fmt::format("{{{0}}}", index);
}

Scan Parse(std::string_view text) {
    Scan scan;
    // The returned flag is not needed, since scan.error tells the same. Placeholders read before a
    // malformed brace stay in the list: "{0} }" gives one placeholder and an error.
    Walk(
        text, scan.error, [](std::string_view) {},
        [&scan](const Placeholder& placeholder) {
            scan.placeholders.push_back(placeholder);
            return true;
        });
    return scan;
}

std::optional<std::string> Format(std::string_view pattern, const std::vector<TextArgument>& arguments,
                                  Language language, std::string& error) {
    std::string out;
    out.reserve(pattern.size());
    const bool ok = Walk(
        pattern, error, [&out](std::string_view piece) { out += piece; },
        [&](const Placeholder& placeholder) {
            if (placeholder.kind == Placeholder::Kind::Named) {
                error = fmt::format("the placeholder {{{0}}} is not filled", placeholder.name);
                return false;
            }
            // Numbering starts at 0, so "{1}" needs at least two arguments.
            if (placeholder.index >= arguments.size()) {
                error = fmt::format("the placeholder {0} has no argument ({1} given)",
                                    placeholder.Signature(), arguments.size());
                return false;
            }
            const TextArgument& argument = arguments[placeholder.index];
            if (placeholder.kind == Placeholder::Kind::Plural) {
                const std::optional<double> number = argument.Number();
                if (!number) {
                    error = fmt::format("the plural placeholder {0} needs a number, not '{1}'",
                                        placeholder.Signature(), argument.ToText());
                    return false;
                }
                // A text that lists fewer forms than its language has falls back to its last one:
                // 5 in Russian needs position 2, and with two forms listed it takes position 1.
                // Only the word is written; the number needs its own "{0}".
                const std::size_t index =
                    std::min(PluralRules::FormIndex(language, *number), placeholder.forms.size() - 1);
                out += placeholder.forms[index];
                return true;
            }
            if (placeholder.format.empty()) {
                out += argument.ToText();
                return true;
            }
            // A failed format has already put its reason into the error.
            const std::optional<std::string> text = argument.ToText(placeholder.format, error);
            if (!text) {
                return false;
            }
            out += *text;
            return true;
        });
    if (!ok) {
        // The part filled so far is dropped, so a caller gets the complete text or nothing.
        return std::nullopt;
    }
    return out;
}

} // namespace Game::Localization::TextFormat
