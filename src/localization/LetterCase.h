#pragma once

#include <string>
#include <string_view>

namespace Game::Localization {

/// Letter case of UTF-8 texts, the same on every machine (no locale): ASCII, the Latin-1 and Latin
/// Extended-A letters, Greek and Cyrillic change case; every other character, and bytes that are not valid
/// UTF-8, stay as they are. Texts keep their length in characters.
namespace LetterCase {

std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
/// The first character in upper case, the rest unchanged ("бой" -> "Бой").
std::string Capitalize(std::string_view text);
/// The first letter of every word (after a blank, or at the start) in upper case, the rest unchanged.
std::string TitleCase(std::string_view text);

/// One code point in upper or lower case.
char32_t ToUpper(char32_t c);
char32_t ToLower(char32_t c);

} // namespace LetterCase

} // namespace Game::Localization
