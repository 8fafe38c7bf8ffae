/*
 * Translates between language values, their names and locale strings such as "de_AT.UTF-8". One
 * name table, indexed by the enum's numeric value, serves both directions. A locale is cut into
 * language, territory and modifier; the language part is lowered and looked up in the code table,
 * except for Chinese, where script or territory selects the variant. Names, codes and territories
 * match in any case, while "C" and "POSIX" are matched exactly and leave the result at its
 * defaults.
 */
#include "engine/platform/SystemLanguage.h"

#include <array>
#include <cctype>

namespace Engine {
namespace {

// Position carries the meaning: entry i names the language whose enum value is i, so a new
// language goes at the same place in both. The array size rejects a surplus name at compile time,
// but a shortfall only leaves empty names at the end.
constexpr std::array<std::string_view, kSystemLanguageCount> kNames = {"Afrikaans",
                                                                       "Arabic",
                                                                       "Basque",
                                                                       "Belarusian",
                                                                       "Bulgarian",
                                                                       "Catalan",
                                                                       "Chinese",
                                                                       "Czech",
                                                                       "Danish",
                                                                       "Dutch",
                                                                       "English",
                                                                       "Estonian",
                                                                       "Faroese",
                                                                       "Finnish",
                                                                       "French",
                                                                       "German",
                                                                       "Greek",
                                                                       "Hebrew",
                                                                       "Hungarian",
                                                                       "Icelandic",
                                                                       "Indonesian",
                                                                       "Italian",
                                                                       "Japanese",
                                                                       "Korean",
                                                                       "Latvian",
                                                                       "Lithuanian",
                                                                       "Norwegian",
                                                                       "Polish",
                                                                       "Portuguese",
                                                                       "Romanian",
                                                                       "Russian",
                                                                       "SerboCroatian",
                                                                       "Slovak",
                                                                       "Slovenian",
                                                                       "Spanish",
                                                                       "Swedish",
                                                                       "Thai",
                                                                       "Turkish",
                                                                       "Ukrainian",
                                                                       "Vietnamese",
                                                                       "ChineseSimplified",
                                                                       "ChineseTraditional",
                                                                       "Hindi",
                                                                       "Unknown"};

// `code` has to be lower case, since ParseLocaleLanguage() compares it with the lowered code by
// ==. Several codes may share a language, as "no", "nb" and "nn" do. Chinese needs no row because
// it is settled before the table is searched.
struct CodeLanguage {
    std::string_view code;
    SystemLanguage language;
};

// ISO 639-1 codes, plus the older codes glibc still knows (iw, in) and the Norwegian variants.
constexpr CodeLanguage kCodes[] = {
    {"af", SystemLanguage::Afrikaans},     {"ar", SystemLanguage::Arabic},
    {"eu", SystemLanguage::Basque},        {"be", SystemLanguage::Belarusian},
    {"bg", SystemLanguage::Bulgarian},     {"ca", SystemLanguage::Catalan},
    {"cs", SystemLanguage::Czech},         {"da", SystemLanguage::Danish},
    {"nl", SystemLanguage::Dutch},         {"en", SystemLanguage::English},
    {"et", SystemLanguage::Estonian},      {"fo", SystemLanguage::Faroese},
    {"fi", SystemLanguage::Finnish},       {"fr", SystemLanguage::French},
    {"de", SystemLanguage::German},        {"el", SystemLanguage::Greek},
    {"he", SystemLanguage::Hebrew},        {"iw", SystemLanguage::Hebrew},
    {"hu", SystemLanguage::Hungarian},     {"is", SystemLanguage::Icelandic},
    {"id", SystemLanguage::Indonesian},    {"in", SystemLanguage::Indonesian},
    {"it", SystemLanguage::Italian},       {"ja", SystemLanguage::Japanese},
    {"ko", SystemLanguage::Korean},        {"lv", SystemLanguage::Latvian},
    {"lt", SystemLanguage::Lithuanian},    {"no", SystemLanguage::Norwegian},
    {"nb", SystemLanguage::Norwegian},     {"nn", SystemLanguage::Norwegian},
    {"pl", SystemLanguage::Polish},        {"pt", SystemLanguage::Portuguese},
    {"ro", SystemLanguage::Romanian},      {"ru", SystemLanguage::Russian},
    {"sh", SystemLanguage::SerboCroatian}, {"sr", SystemLanguage::SerboCroatian},
    {"hr", SystemLanguage::SerboCroatian}, {"bs", SystemLanguage::SerboCroatian},
    {"sk", SystemLanguage::Slovak},        {"sl", SystemLanguage::Slovenian},
    {"es", SystemLanguage::Spanish},       {"sv", SystemLanguage::Swedish},
    {"th", SystemLanguage::Thai},          {"tr", SystemLanguage::Turkish},
    {"uk", SystemLanguage::Ukrainian},     {"vi", SystemLanguage::Vietnamese},
    {"hi", SystemLanguage::Hindi},
};

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        // tolower() is undefined for negative values other than EOF, which a plain char can hold
        // for bytes above 127; hence the step through unsigned char.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // Comparing sizes first spares the two lowered copies when the lengths differ.
    return a.size() == b.size() && Lower(a) == Lower(b);
}

// Either argument may be empty: "HK" alone gives Traditional, "SG" alone gives Simplified, and
// nothing at all, as in plain "zh", gives the general Chinese value. Traditional is tested first,
// so a caller that wants the script to decide passes no territory.
SystemLanguage ChineseFor(std::string_view territory, std::string_view modifier) {
    const std::string t = Lower(territory);
    const std::string m = Lower(modifier);
    if (m == "hant" || t == "tw" || t == "hk" || t == "mo") {
        return SystemLanguage::ChineseTraditional;
    }
    if (m == "hans" || t == "cn" || t == "sg") {
        return SystemLanguage::ChineseSimplified;
    }
    return SystemLanguage::Chinese;
}

} // namespace

std::string SystemLanguageName(SystemLanguage language) {
    // A value outside the table comes back as its digits, so -1 gives "-1" and the index below
    // stays in range.
    const int index = static_cast<int>(language);
    if (index < 0 || index >= kSystemLanguageCount) {
        return std::to_string(index);
    }
    return std::string(kNames[static_cast<std::size_t>(index)]);
}

std::optional<SystemLanguage> SystemLanguageFromName(std::string_view name) {
    // "Unknown" is itself an entry, so that name returns a value; nullopt means the text matches
    // no name in the table.
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (EqualsIgnoreCase(kNames[i], name)) {
            return static_cast<SystemLanguage>(i);
        }
    }
    return std::nullopt;
}

// Cuts the text from its end inwards. "sr_RS.UTF-8@latin" gives up "latin" as modifier, then
// "UTF-8", then "RS" as territory, leaving "sr", which the table maps to SerboCroatian. A hyphen
// separates as well, so "pt-BR" gives "pt" and Portuguese.
LocaleLanguage ParseLocaleLanguage(std::string_view locale) {
    std::string_view modifier;
    // The modifier is taken before the codeset: cutting at the dot first would throw it away with
    // the rest.
    if (const auto at = locale.find('@'); at != std::string_view::npos) {
        modifier = locale.substr(at + 1);
        locale = locale.substr(0, at);
    }
    if (const auto dot = locale.find('.'); dot != std::string_view::npos) {
        locale = locale.substr(0, dot);
    }
    std::string_view territory;
    if (const auto sep = locale.find_first_of("_-"); sep != std::string_view::npos) {
        territory = locale.substr(sep + 1);
        locale = locale.substr(0, sep);
    }
    LocaleLanguage result;
    // Tested after the cuts, so that "C.UTF-8" is caught as "C" too, and before lowering, which
    // would turn it into a code "c".
    if (locale.empty() || locale == "C" || locale == "POSIX") {
        return result;
    }
    result.isoCode = Lower(locale);
    if (result.isoCode == "zh") {
        // "zh_Hant_TW" style names carry the script where the territory usually is.
        if (EqualsIgnoreCase(territory.substr(0, 4), "hant") ||
            EqualsIgnoreCase(territory.substr(0, 4), "hans")) {
            // Only the first separator was cut at, so "zh_Hant_TW" arrives here with "Hant_TW" as
            // territory, and its first four characters are the script. The real territory is left
            // out so that the script decides: "zh_Hans_HK" gives Simplified, where passing "HK"
            // along would give Traditional.
            result.language = ChineseFor({}, territory.substr(0, 4));
        } else {
            result.language = ChineseFor(territory, modifier);
        }
        return result;
    }
    // An unlisted code still reaches the caller: "eo" keeps isoCode "eo" while the language stays
    // at its default.
    for (const CodeLanguage& entry : kCodes) {
        if (entry.code == result.isoCode) {
            result.language = entry.language;
            break;
        }
    }
    return result;
}

} // namespace Engine
