#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// The languages the platform can report. The numbers are stored in player preferences, so they never change.
enum class SystemLanguage {
    Afrikaans = 0,
    Arabic = 1,
    Basque = 2,
    Belarusian = 3,
    Bulgarian = 4,
    Catalan = 5,
    Chinese = 6,
    Czech = 7,
    Danish = 8,
    Dutch = 9,
    English = 10,
    Estonian = 11,
    Faroese = 12,
    Finnish = 13,
    French = 14,
    German = 15,
    Greek = 16,
    Hebrew = 17,
    Hungarian = 18,
    Icelandic = 19,
    Indonesian = 20,
    Italian = 21,
    Japanese = 22,
    Korean = 23,
    Latvian = 24,
    Lithuanian = 25,
    Norwegian = 26,
    Polish = 27,
    Portuguese = 28,
    Romanian = 29,
    Russian = 30,
    SerboCroatian = 31,
    Slovak = 32,
    Slovenian = 33,
    Spanish = 34,
    Swedish = 35,
    Thai = 36,
    Turkish = 37,
    Ukrainian = 38,
    Vietnamese = 39,
    ChineseSimplified = 40,
    ChineseTraditional = 41,
    Hindi = 42,
    Unknown = 43,
};

inline constexpr int kSystemLanguageCount = 44;

/// The member name ("German"); the number as text for a value outside the enumeration.
std::string SystemLanguageName(SystemLanguage language);

/// The member whose name equals `name` ignoring letter case, if any.
std::optional<SystemLanguage> SystemLanguageFromName(std::string_view name);

/// A language as read from a POSIX locale name.
struct LocaleLanguage {
    SystemLanguage language = SystemLanguage::Unknown;
    std::string isoCode; ///< Lower-case language part of the locale ("de" for "de_DE.UTF-8"); empty for "C".
};

/// Reads a locale name of the form language[_territory][.codeset][@modifier] ("de_DE.UTF-8", "zh_TW",
/// "sr_RS@latin"). "C", "POSIX", empty and unrecognised languages give Unknown.
LocaleLanguage ParseLocaleLanguage(std::string_view locale);

} // namespace Engine
