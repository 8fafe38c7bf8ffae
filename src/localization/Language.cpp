/*
 * Turns text into a Language and back. ParseLanguageHeader tries the short forms, then the
 * platform's names, then numbers, and the first match wins; ParseLanguageOption reuses it and then
 * turns numbers away.
 */
#include "localization/Language.h"

#include "balance/NumberSyntax.h"
#include "balance/TextCase.h"

#include <array>

namespace Game::Localization {

namespace {

struct ShortForm {
    std::string_view text;
    Language language;
};

constexpr std::array<ShortForm, 4> ShortForms{{
    {"en", Language::English},
    {"eng", Language::English},
    {"ru", Language::Russian},
    {"rus", Language::Russian},
}};

} // namespace

std::optional<Language> ParseLanguageHeader(std::string_view header) {
    const std::string_view text = Balance::NumberSyntax::TrimWhite(header);
    if (text.empty()) {
        return std::nullopt;
    }
    for (const ShortForm& form : ShortForms) {
        if (Balance::TextCase::EqualsIgnoreCase(text, form.text)) {
            return form.language;
        }
    }
    if (const auto named = Engine::SystemLanguageFromName(text)) {
        return named;
    }
    int number = 0;
    // The range is checked before the cast, so a number outside the platform's list, such as -1 or
    // the count itself, ends as no language instead of an enum value without a name.
    if (Balance::NumberSyntax::TryParseStrictInteger(text, number) && number >= 0 &&
        number < Engine::kSystemLanguageCount) {
        return static_cast<Language>(number);
    }
    return std::nullopt;
}

std::string LanguageName(Language language) {
    return Engine::SystemLanguageName(language);
}

std::optional<Language> ParseLanguageOption(std::string_view text) {
    const std::optional<Language> language = ParseLanguageHeader(text);
    // A number is a stored value, not something a player types.
    int number = 0;
    // So "ru" passes, while "30" gives nothing here although the header parser reads it as
    // Russian.
    if (Balance::NumberSyntax::TryParseStrictInteger(text, number)) {
        return std::nullopt;
    }
    return language;
}

} // namespace Game::Localization
