#pragma once

#include "engine/platform/SystemLanguage.h"

#include <optional>
#include <string>
#include <string_view>

namespace Game::Localization {

/// The languages texts are kept in: the platform's language list, whose numbers are also what the stored
/// language choice holds (English 10, Russian 30).
using Language = Engine::SystemLanguage;

/// Reads a language column's header: a language name in any letter case ("english", "Russian"), its
/// number ("30"), or one of the short forms "en", "eng" (English) and "ru", "rus" (Russian) in any letter
/// case. Surrounding blanks are ignored. Anything else ("de", "Key") is no language.
std::optional<Language> ParseLanguageHeader(std::string_view header);

/// "English", "Russian"; the number for a value outside the list.
std::string LanguageName(Language language);

/// Reads a language given on the command line: the short forms of ParseLanguageHeader and the names.
std::optional<Language> ParseLanguageOption(std::string_view text);

} // namespace Game::Localization
