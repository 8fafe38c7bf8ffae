/*
 * Exercises the static Localizator from choosing a language to delivering a finished text. A
 * ScopedLocalization installs in-memory sheets for the lifetime of a test. The language comes from
 * the run language if one is set, then from the stored choice, then from the device. A lookup
 * tries that language's column, then English, then returns the key; placeholder filling and letter
 * case work on the text found. The last test covers how tables are accepted or refused at
 * start-up.
 */
#include "localization/Localizator.h"

#include "engine/platform/PlayerPrefs.h"
#include "localization/LocalizationTable.h"
#include "support/LogCapture.h"
#include "support/ScopedEnv.h"
#include "support/ScopedLocalization.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

using Game::Localization::CaseType;
using Game::Localization::Language;
using Game::Localization::Localizator;
using TestSupport::ScopedLocalization;

// Two rows have a text in just one language, to drive the fallbacks. The "\\n" in two_lines is a
// backslash and an n in the sheet, which the lookup must turn into a real line break.
constexpr const char* General = "Key\tEnglish\tRussian\n"
                                "level\tLevel {0}\tУровень {0}\n"
                                "fight\tFight!\tВ бой!\n"
                                "only_english\tEnglish only\t\n"
                                "only_russian\t\tТолько русский\n"
                                "player_name\tHero\tГерой\n"
                                "two_lines\tFirst\\nSecond\tПервая\\nВторая\n";

class LocalizatorTest : public ::testing::Test {
protected:
    ScopedLocalization localization{{{"general", General}}};
};

struct LookupCase {
    const char* name;
    std::optional<Language> language; ///< Stored choice; none: the (English) device language.
    const char* key;
    const char* expected;
    bool missed; ///< OnMissedKey raised.
};

// Joins the fixture with the parameters, so each case runs against the General sheet.
class LocalizatorLookup : public LocalizatorTest, public ::testing::WithParamInterface<LookupCase> {};

TEST_P(LocalizatorLookup, FindsTheTextFallsBackToEnglishThenToTheKey) {
    const LookupCase& param = GetParam();
    // Without a stored choice the lookup goes by the device language.
    if (param.language) {
        Localizator::SetLanguage(*param.language);
    }
    std::vector<std::string> missed;
    Localizator::OnMissedKey().AddListener(
        [&missed](const std::string& key, const std::string&) { missed.push_back(key); });

    EXPECT_EQ(Localizator::Get(param.key), param.expected);
    // A miss is reported even when the English text could be shown in its place, because the
    // chosen language had none.
    EXPECT_EQ(missed.size(), param.missed ? 1u : 0u);
}

// The fallback goes to English and no further: with English chosen, a key that has just a Russian
// text shows the key.
INSTANTIATE_TEST_SUITE_P(
    Cases, LocalizatorLookup,
    ::testing::Values(
        LookupCase{"english_device", std::nullopt, "fight", "Fight!", false},
        LookupCase{"stored_russian", Language::Russian, "fight", "В бой!", false},
        LookupCase{"russian_text_missing_shows_english", Language::Russian, "only_english", "English only",
                   true},
        LookupCase{"english_text_missing_shows_the_key", Language::English, "only_russian", "only_russian",
                   true},
        LookupCase{"unknown_key_shows_the_key", Language::Russian, "no_such_key", "no_such_key", true},
        LookupCase{"line_break_marker", Language::Russian, "two_lines", "Первая\nВторая", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LocalizatorTest, DeviceLanguageChoosesTheColumnAndAnUnknownOneTheFirstColumn) {
    {
        TestSupport::ScopedEnv device("LC_ALL", "ru_RU.UTF-8");
        // Changing the environment tells the tables nothing, so the dictionary is refilled by hand
        // before looking up.
        Localizator::GeneralTable()->FillDictionary();
        EXPECT_EQ(Localizator::GetLanguage(), Language::Russian);
        EXPECT_EQ(Localizator::Get("fight"), "В бой!");
    }
    TestSupport::ScopedEnv device("LC_ALL", "de_DE.UTF-8");
    Localizator::GeneralTable()->FillDictionary();
    // The language stays German although the sheet has no such column; texts then come from the
    // first column, and the index is -1 because German is not among the table's languages.
    EXPECT_EQ(Localizator::GetLanguage(), Language::German);
    EXPECT_EQ(Localizator::Get("fight"), "Fight!");
    EXPECT_EQ(Localizator::LanguageIndex(), -1);
}

TEST_F(LocalizatorTest, ChoosingALanguageStoresItAndRetextsAtOnce) {
    int changes = 0;
    Localizator::OnLanguageChanged().AddListener([&changes] { ++changes; });

    Localizator::SetLanguage(Language::Russian);
    EXPECT_EQ(changes, 1);
    // The stored value is the language's number, 30 for Russian, whereas LanguageIndex() below is
    // its position in the list, 1.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(Localizator::ForceLanguageKey, -1), 30);
    EXPECT_EQ(Localizator::Get("level"), "Уровень {0}");
    EXPECT_EQ(Localizator::LanguageIndex(), 1);

    Localizator::LocalizatorSetDefault();
    EXPECT_EQ(changes, 2);
    // Going back to the default removes the stored choice instead of storing another, so the
    // device language, English, applies again.
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(Localizator::ForceLanguageKey));
    EXPECT_EQ(Localizator::Get("level"), "Level {0}");
}

TEST_F(LocalizatorTest, RunLanguageIsShownButNotStored) {
    Localizator::SetLanguage(Language::English);
    Localizator::SetRunLanguage(Language::Russian);
    EXPECT_EQ(Localizator::Get("fight"), "В бой!");
    // The stored choice is still English, whose number is 10.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(Localizator::ForceLanguageKey, -1), 10);

    // A choice the player makes during the run wins over the run language.
    Localizator::LocalizatorSetRussian();
    // The run language was Russian, so "Fight!" can appear here only if the player's choice has
    // put it aside.
    Localizator::LocalizatorSetEnglish();
    EXPECT_EQ(Localizator::Get("fight"), "Fight!");
}

TEST_F(LocalizatorTest, StoredNumberOfNoLanguageIsIgnored) {
    Engine::PlayerPrefs::SetInt(Localizator::ForceLanguageKey, 99);
    // 99 matches no language, so the device language is used as if nothing were stored.
    EXPECT_EQ(Localizator::GetLanguage(), Language::English);
}

TEST_F(LocalizatorTest, LanguageIndexIsClampedToTheLanguages) {
    ASSERT_EQ(Localizator::Languages(), (std::vector<Language>{Language::English, Language::Russian}));
    // With two languages the valid indexes are 0 and 1, so 99 becomes 1 and -3 becomes 0.
    Localizator::SetLanguageIndex(99);
    EXPECT_EQ(Localizator::GetLanguage(), Language::Russian);
    Localizator::SetLanguageIndex(-3);
    EXPECT_EQ(Localizator::GetLanguage(), Language::English);
}

TEST_F(LocalizatorTest, NamedPlaceholdersAreFilledNumberedOnesLeft) {
    // A name in braces is looked up as a key of its own, while a number stays for a later
    // formatting step.
    EXPECT_EQ(Localizator::GetComplex("Hello {player_name}, {0}"), "Hello Hero, {0}");
    Localizator::SetLanguage(Language::Russian);
    // The text put in for {level} brings its own {0}, which is left alone too.
    EXPECT_EQ(Localizator::GetComplex("{player_name}: {level}"), "Герой: Уровень {0}");
    // An unknown name falls back to the key, so the braces go and the bare name remains.
    EXPECT_EQ(Localizator::GetComplex("{missing}!"), "missing!");
}

TEST_F(LocalizatorTest, FormatFillsNumbersInTheCurrentLanguageAndShowsTheTextWhenItCannot) {
    Localizator::SetLanguage(Language::Russian);
    EXPECT_EQ(Localizator::Format("level", {3}), "Уровень 3");
    EXPECT_EQ(Localizator::Format("level", {3}, CaseType::UpperCase), "УРОВЕНЬ 3");

    // Capturing starts after the calls that succeed, so the one error counted below comes from the
    // call without arguments.
    TestSupport::LogCapture log;
    EXPECT_EQ(Localizator::Format("level", {}), "Уровень {0}");
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
}

TEST_F(LocalizatorTest, IsLocalizableAskForTextsOfTheCurrentLanguage) {
    Localizator::SetLanguage(Language::Russian);
    EXPECT_TRUE(Localizator::IsLocalizable("fight"));
    // The English fallback does not count here: a key without a Russian text is not localizable
    // while Russian is chosen.
    EXPECT_FALSE(Localizator::IsLocalizable("only_english"));
    EXPECT_FALSE(Localizator::IsLocalizable(""));
    EXPECT_TRUE(Localizator::IsLocalizable("fight", "general"));
    EXPECT_FALSE(Localizator::IsLocalizable("fight", "other"));
    // Languages with an empty cell are left out of the map.
    EXPECT_EQ(Localizator::GetAllValuesForKey("only_russian"),
              (std::map<Language, std::string>{{Language::Russian, "Только русский"}}));
}

struct CaseFormatCase {
    CaseType letters;
    const char* text;
    const char* expected;
};

class LetterCases : public ::testing::TestWithParam<CaseFormatCase> {};

TEST_P(LetterCases, FormatStringChangesLatinAndCyrillicLetters) {
    EXPECT_EQ(Localizator::FormatString(GetParam().text, GetParam().letters), GetParam().expected);
}

// Ё lies outside the А..Я range in Unicode and so needs cases of its own. Capitalize changes the
// first letter of the text, TitleCase the first of each word. The lone byte \xff is not valid
// UTF-8 and must come through unchanged.
INSTANTIATE_TEST_SUITE_P(
    Cases, LetterCases,
    ::testing::Values(CaseFormatCase{CaseType::Normal, "сила Ёжика", "сила Ёжика"},
                      CaseFormatCase{CaseType::UpperCase, "в бой, ёжик!", "В БОЙ, ЁЖИК!"},
                      CaseFormatCase{CaseType::UpperCase, "crème brûlée", "CRÈME BRÛLÉE"},
                      CaseFormatCase{CaseType::LowerCase, "УРОВЕНЬ Ё 5", "уровень ё 5"},
                      CaseFormatCase{CaseType::Capitalize, "щит героя", "Щит героя"},
                      CaseFormatCase{CaseType::Capitalize, "ы", "Ы"},
                      CaseFormatCase{CaseType::TitleCase, "цепная молния x", "Цепная Молния X"},
                      CaseFormatCase{CaseType::UpperCase, "bad \xff byte", "BAD \xff BYTE"}));

TEST(LocalizatorStartUp, ReportsMissingAndBadTablesAndKeepsTheFirstOfAName) {
    TestSupport::LogCapture log;
    {
        ScopedLocalization none{{}};
        EXPECT_EQ(Localizator::Get("fight"), "fight");
        EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "Localizator: no tables exist"));
    }
    // The nameless table and the second "general" are each refused with a warning, so "fight"
    // keeps the text of the first "general".
    ScopedLocalization tables{{{"", General},
                               {"general", General},
                               {"general", "Key\tEnglish\nfight\tSecond\n"},
                               {"menu", "Key\tru\nfight\tМеню\n"}}};
    EXPECT_EQ(Localizator::Get("fight"), "Fight!");
    // The device language is English and the menu sheet has just a Russian column, so its first
    // column is used.
    EXPECT_EQ(Localizator::Get("fight", "menu"), "Меню");
    EXPECT_EQ(Localizator::Get("fight", "nowhere"), "fight");
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "Localizator: table name is empty"));
    EXPECT_TRUE(
        log.Contains(Engine::LogType::Warning, "Localizator: table with name \"general\" already exist"));
    EXPECT_TRUE(
        log.Contains("Localizator: general table 'general' is loaded with languages: English, Russian"));
    EXPECT_TRUE(log.Contains("Localizator: non-general table 'menu' is loaded with languages: Russian"));
}

} // namespace
