/*
 * Checks how the player's language is worked out: from a locale name, from the environment
 * variables that may hold one, and from a stored number or name. Locale parsing is tested
 * directly, while precedence is tested through Application::systemLanguage with the variables set
 * for the case. The last test ties enum numbers and names together, so either can be turned back
 * into the same language.
 */
#include "engine/platform/SystemLanguage.h"

#include "PlatformTestSupport.h"
#include "engine/platform/Application.h"

#include <gtest/gtest.h>

using Engine::LocaleLanguage;
using Engine::SystemLanguage;

namespace {

// One locale name with the language and the lower-case code expected from it.
struct LocaleCase {
    const char* locale;
    SystemLanguage language;
    const char* isoCode;
};

} // namespace

TEST(SystemLanguage, ParsedFromLocaleNames) {
    // The part before the first separator decides the language, in either letter case: "DE-at"
    // gives German and "de". Region or script matters for Chinese, where CN means simplified, TW
    // or Hant traditional, and a bare "zh" neither. The code stays as given, so "iw" is not turned
    // into a newer one. "tlh" has no language here but still reports its code, while "C" and
    // "POSIX" report none.
    const LocaleCase cases[] = {
        {"de_DE.UTF-8", SystemLanguage::German, "de"},
        {"en_US", SystemLanguage::English, "en"},
        {"ru_RU.utf8", SystemLanguage::Russian, "ru"},
        {"fr", SystemLanguage::French, "fr"},
        {"pt_BR.UTF-8@euro", SystemLanguage::Portuguese, "pt"},
        {"sr_RS@latin", SystemLanguage::SerboCroatian, "sr"},
        {"nb_NO.UTF-8", SystemLanguage::Norwegian, "nb"},
        {"iw_IL", SystemLanguage::Hebrew, "iw"},
        {"hi_IN", SystemLanguage::Hindi, "hi"},
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified, "zh"},
        {"zh_TW.Big5", SystemLanguage::ChineseTraditional, "zh"},
        {"zh_Hant_HK", SystemLanguage::ChineseTraditional, "zh"},
        {"zh", SystemLanguage::Chinese, "zh"},
        {"DE-at", SystemLanguage::German, "de"},
        {"C", SystemLanguage::Unknown, ""},
        {"C.UTF-8", SystemLanguage::Unknown, ""},
        {"POSIX", SystemLanguage::Unknown, ""},
        {"", SystemLanguage::Unknown, ""},
        {"tlh_XX", SystemLanguage::Unknown, "tlh"},
    };
    for (const LocaleCase& c : cases) {
        SCOPED_TRACE(c.locale);
        const LocaleLanguage parsed = Engine::ParseLocaleLanguage(c.locale);
        EXPECT_EQ(parsed.language, c.language) << Engine::SystemLanguageName(parsed.language);
        EXPECT_EQ(parsed.isoCode, c.isoCode);
    }
}

TEST(SystemLanguage, EnvironmentPrecedenceIsLcAllThenLcMessagesThenLang) {
    // The second case has an empty LC_ALL, which is passed over just like an absent one, so fr_FR
    // from LC_MESSAGES wins over ru_RU.
    struct EnvCase {
        std::optional<std::string> lcAll, lcMessages, lang;
        SystemLanguage expected;
    };
    const EnvCase cases[] = {
        {"de_DE.UTF-8", "fr_FR", "ru_RU", SystemLanguage::German},
        {"", "fr_FR", "ru_RU", SystemLanguage::French},
        {std::nullopt, std::nullopt, "ru_RU", SystemLanguage::Russian},
        {std::nullopt, std::nullopt, std::nullopt, SystemLanguage::Unknown},
    };
    for (const EnvCase& c : cases) {
        // All three variables are set in each pass, so the locale of the machine running the test
        // can't decide the result.
        PlatformTests::ScopedEnv lcAll("LC_ALL", c.lcAll);
        PlatformTests::ScopedEnv lcMessages("LC_MESSAGES", c.lcMessages);
        PlatformTests::ScopedEnv lang("LANG", c.lang);
        EXPECT_EQ(Engine::Application::systemLanguage(), c.expected)
            << Engine::SystemLanguageName(c.expected);
    }
}

TEST(SystemLanguage, NamesMatchTheStoredNumbers) {
    EXPECT_EQ(Engine::SystemLanguageName(SystemLanguage::English), "English");
    // The numbers are pinned because values are stored by number; inserting a language in the
    // middle of the enum would change the meaning of stored ones.
    EXPECT_EQ(static_cast<int>(SystemLanguage::English), 10);
    EXPECT_EQ(static_cast<int>(SystemLanguage::Russian), 30);
    EXPECT_EQ(Engine::SystemLanguageName(SystemLanguage::Unknown), "Unknown");
    EXPECT_EQ(static_cast<int>(SystemLanguage::Unknown), 43);
    // A number outside the enum is named by its digits.
    EXPECT_EQ(Engine::SystemLanguageName(static_cast<SystemLanguage>(99)), "99");
    // The trip from number to name and back fails if two languages share a name or one has none.
    for (int i = 0; i < Engine::kSystemLanguageCount; ++i) {
        const auto language = static_cast<SystemLanguage>(i);
        EXPECT_EQ(Engine::SystemLanguageFromName(Engine::SystemLanguageName(language)), language) << i;
    }
    // Names are matched without regard to case, and an unknown name gives nullopt rather than the
    // Unknown language.
    EXPECT_EQ(Engine::SystemLanguageFromName("serbocroatian"), SystemLanguage::SerboCroatian);
    EXPECT_EQ(Engine::SystemLanguageFromName("Klingon"), std::nullopt);
}
