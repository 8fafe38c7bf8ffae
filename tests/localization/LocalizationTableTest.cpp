/*
 * Feeds small tab-separated sheets to a LocalizationTable and checks which header cells become
 * languages, which rows survive parsing and what a lookup returns. Ready() builds and initialises
 * a table; the language chosen through the Localizator decides which column fills its dictionary.
 * A change of language reaches a table that is already filled. A failed lookup answers with the
 * key itself.
 */
#include "localization/LocalizationTable.h"

#include "localization/Localizator.h"
#include "support/ScopedLocalization.h"

#include <gtest/gtest.h>

namespace {

using Game::Localization::Language;
using Game::Localization::LocalizationTable;
using Game::Localization::Localizator;
using TestSupport::ScopedLocalization;

class LocalizationTableTest : public ::testing::Test {
protected:
    /// A table filled from `text` and initialised, as the localizator does with its tables.
    std::shared_ptr<LocalizationTable>
    Ready(const std::string& text,
          LocalizationTable::CompareKeys keys = LocalizationTable::CompareKeys::Strict) {
        auto table = ScopedLocalization::Table("sheet", text);
        // Set before Init(), so the lookups that follow already compare keys this way.
        table->keysCompare = keys;
        table->Init();
        return table;
    }

    ScopedLocalization localization{{}};
};

TEST_F(LocalizationTableTest, StoredChoiceOfRussianFillsFromTheRussianColumn) {
    Localizator::SetLanguage(Language::Russian);
    const auto table = Ready("Key\tEnglish\tRussian\nlevel\tLevel\tУровень\n");
    EXPECT_EQ((*table)["level"], "Уровень");
    EXPECT_EQ(table->AvailableLanguages(), (std::vector<Language>{Language::English, Language::Russian}));
}

TEST_F(LocalizationTableTest, LanguageChangeRefillsTheDictionary) {
    const auto table = Ready("Key\tEnglish\tRussian\nlevel\tLevel\tУровень\n");
    EXPECT_EQ((*table)["level"], "Level");
    Localizator::SetLanguage(Language::Russian);
    EXPECT_EQ((*table)["level"], "Уровень");
}

TEST_F(LocalizationTableTest, HeadersReadAsLanguagesByNameNumberOrShortFormOnly) {
    // ENG is read as English, 30 and ru both as Russian, while de names no language and is passed
    // over. It does not end the columns as an empty cell does, and the repeated Russian is kept.
    const auto table = Ready("Key\tENG\tde\t30\tGerman\tru\n");
    EXPECT_EQ(table->AvailableLanguages(), (std::vector<Language>{Language::English, Language::Russian,
                                                                  Language::German, Language::Russian}));
    const auto cut = Ready("Key\tEnglish\t\tRussian\n");
    EXPECT_EQ(cut->AvailableLanguages(), (std::vector<Language>{Language::English}))
        << "the language columns end at the first empty header cell";
}

TEST_F(LocalizationTableTest, BlankTextIsNoTranslation) {
    Localizator::SetLanguage(Language::Russian);
    const auto table = Ready("Key\tEnglish\tRussian\nfight\tFight!\t  \n");
    std::string text;
    // The Russian cell holds only spaces, so the lookup fails, yet it still writes the key into
    // the output; the English text has to be asked for through TryGetFallback().
    EXPECT_FALSE(table->TryGet("fight", text));
    EXPECT_EQ(text, "fight");
    EXPECT_FALSE(table->TranslationExist("fight"));
    ASSERT_TRUE(table->TryGetFallback("fight", text));
    EXPECT_EQ(text, "Fight!");
    EXPECT_EQ((*table)["  "], "  ");
}

TEST_F(LocalizationTableTest, KeyComparisonFollowsTheSetting) {
    EXPECT_EQ((*Ready("Key\tEnglish\nlevel\tLvl\n", LocalizationTable::CompareKeys::IgnoreCase))["Level"],
              "Lvl");
    EXPECT_EQ((*Ready("Key\tEnglish\nlevel\tLvl\n", LocalizationTable::CompareKeys::Strict))["Level"],
              "Level");
}

TEST_F(LocalizationTableTest, ParsingSkipsEmptyRowsAndALaterRowWins) {
    const auto table = Ready("Key\tEnglish\tRussian\n"
                             "\n"
                             "lonely\n"
                             "\tno key\tбез ключа\n"
                             "blank\t \t\n"
                             "fight\tFirst\tПервый\n"
                             "fight\tSecond\tВторой\n");
    // The header stays as row 0 beside the two "fight" rows. The empty line, the row without
    // cells, the row without a key and the row with blank texts are dropped.
    ASSERT_EQ(table->table.size(), 3u);
    EXPECT_EQ(table->table[0].Key, "Key");
    // The dictionary takes the later duplicate, while GetAll() below reads the earlier row.
    EXPECT_EQ((*table)["fight"], "Second");
    EXPECT_EQ(table->GetAll("fight"),
              (std::map<Language, std::string>{{Language::English, "First"}, {Language::Russian, "Первый"}}))
        << "GetAll reads the first row of the key";
}

} // namespace
