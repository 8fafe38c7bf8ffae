#pragma once

#include "localization/Language.h"
#include "localization/TextArgument.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Game::Localization {

/// The placeholders a localized text may hold, and filling them:
///
/// - `{0}`, `{1}`, ...: the argument of that number in its default text; `{0:F1}`, `{0:00}`,
///   `{0:+#;-#;0}` in a number format (see TextArgument::ToText).
/// - `{0|form|form|...}`: the word form the number in argument 0 needs in the text's language, the forms
///   listed in the order PluralRules gives ("{0} {0|wave|waves}", "{0} {0|волна|волны|волн}").
/// - `{name}` (letters, digits, underscores): the text of the key `name`, filled by
///   Localizator::GetComplex before the numbers; formatting a text that still holds one fails.
/// - `{{` and `}}` stand for single braces.
namespace TextFormat {

struct Placeholder {
    enum class Kind { Numbered, Named, Plural };

    Kind kind = Kind::Numbered;
    std::size_t index = 0;          ///< Numbered and plural placeholders.
    std::string name;               ///< Named placeholders.
    std::string format;             ///< Numbered placeholders with a number format.
    std::vector<std::string> forms; ///< Plural placeholders.
    std::size_t position = 0;       ///< Byte offset of the opening brace.

    /// How a reader compares two texts: "{0}", "{name}", "{0|…}" (the format and forms left out).
    std::string Signature() const;
};

struct Scan {
    std::vector<Placeholder> placeholders;
    /// The first thing that is no placeholder (a brace not closed, an empty or malformed placeholder);
    /// empty when the text is well formed.
    std::string error;
};

/// Reads every placeholder of `text`.
Scan Parse(std::string_view text);

/// `pattern` with its numbered and plural placeholders filled from `arguments` (plural forms chosen for
/// `language`). Nothing, with `error` set, when a placeholder has no argument, a format does not apply, a
/// plural placeholder's argument is no number, a named placeholder is left or the text is malformed.
std::optional<std::string> Format(std::string_view pattern, const std::vector<TextArgument>& arguments,
                                  Language language, std::string& error);

} // namespace TextFormat

} // namespace Game::Localization
