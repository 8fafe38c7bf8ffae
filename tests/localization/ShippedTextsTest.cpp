/*
 * Guards the texts that ship with the game, and the way the sources refer to them. Some tests load
 * the real sheet and check that the keys in TextKeys have texts in the shipped languages and that
 * known misspellings stay out. The others read the C++ sources as text and search them line by
 * line with regular expressions, so they need the source tree at run time. SourceRoot() finds that
 * tree and ForEachSourceLine() walks it.
 */
#include "engine/platform/ContentPath.h"
#include "engine/platform/Files.h"
#include "localization/LocalizationContent.h"
#include "localization/LocalizationTable.h"
#include "localization/Localizator.h"
#include "localization/TextKeys.h"
#include "localization/TranslationCheck.h"
#include "support/ScopedLocalization.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <regex>
#include <set>
#include <string>

namespace {

using Game::Balance::ContentProblems;
using Game::Localization::Language;
using Game::Localization::LocalizationContent;
using Game::Localization::Localizator;
namespace TextKeys = Game::Localization::TextKeys;

std::filesystem::path SourceRoot() {
    // The environment variable names the source root itself, whereas the built-in path names the
    // content folder, whose parent is taken.
    const char* root = std::getenv("TW_TEST_SOURCE_DIR");
    return root == nullptr ? std::filesystem::path(TW_SOURCE_CONTENT_DIR).parent_path()
                           : std::filesystem::path(root);
}

std::string Read(const std::filesystem::path& file) {
    std::string error;
    // A file that cannot be read gives an empty string, so a caller has to check for that before
    // trusting what it finds.
    return Engine::Files::ReadAllText(file, error).value_or("");
}

TEST(ShippedTexts, EveryKeyOfTheCodeHasATextInEveryShippedLanguage) {
    ContentProblems problems;
    const auto loaded = LocalizationContent::Load(Engine::ContentPath::Root(), problems);
    // The check below uses loaded[0] alone, so a second sheet would go unchecked; it has to stop
    // the test here.
    ASSERT_EQ(loaded.size(), 1u);
    std::vector<Game::Localization::TranslationCheck::KeyUse> uses;
    for (const std::string_view key : TextKeys::All()) {
        // The keys come from the code's own list, so there is no file or line to give.
        uses.push_back({std::string(key), "", 0, "", ""});
    }
    // Adds to the same list that loading wrote to, so a problem found while loading fails the test
    // as well.
    Game::Localization::TranslationCheck::CheckUses(uses, {loaded[0].table.get()}, {loaded[0].file},
                                                    problems);
    for (const auto& problem : problems) {
        ADD_FAILURE() << ToString(problem);
    }
}

TEST(ShippedTexts, CyrillicTextsAreReadFromTheShippedSheet) {
    TestSupport::ScopedLocalization shipped;
    Localizator::SetLanguage(Language::Russian);
    EXPECT_EQ(Localizator::Get(TextKeys::LanguageName), "Русский");
    EXPECT_EQ(Localizator::Format(TextKeys::Level, {2}), "Уровень 2");
    Localizator::SetLanguage(Language::English);
    EXPECT_EQ(Localizator::Get(TextKeys::TilesChooseTitle), "Choose a tile");
}

/// Every key written in TextKeys.h is listed by All(), and All() lists each once.
TEST(ShippedTexts, TextKeysListsEveryKeyOfItsHeaderOnce) {
    const std::string source = Read(SourceRoot() / "src/localization/TextKeys.h");
    ASSERT_FALSE(source.empty());
    // The names of a NamedKey array ({"coin", "resource.coin.shortage"}) are ids, not keys.
    const std::string header = std::regex_replace(source, std::regex(R"re(\{"[^"]*",)re"), "{");
    // Takes quoted strings of lower-case letters, digits, dots and underscores that start with a
    // letter. An include path with a slash does not match.
    const std::regex literal(R"re("([a-z][a-z0-9_.]*)")re");
    std::set<std::string> written;
    // The iterator refers to the string and the expression without copying them, so both must be
    // named objects that outlive the loop.
    for (std::sregex_iterator it(header.begin(), header.end(), literal), end; it != end; ++it) {
        written.insert((*it)[1].str());
    }
    const std::set<std::string> listed(TextKeys::All().begin(), TextKeys::All().end());
    // The set drops repeats, so the sizes are equal only when no key occurs twice.
    EXPECT_EQ(listed.size(), TextKeys::All().size()) << "a key is listed twice";
    for (const std::string& key : written) {
        EXPECT_TRUE(listed.contains(key)) << "TextKeys.h writes '" << key << "' but All() does not list it";
    }
}

/// Calls `check` with the path, number and text of every line of the C++ sources below `folder`.
void ForEachSourceLine(const std::string& folder,
                       const std::function<void(const std::string&, int, const std::string&)>& check) {
    // Throws if the folder does not exist, so a renamed folder fails the test instead of passing
    // with nothing checked.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(SourceRoot() / folder)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) {
            continue;
        }
        std::ifstream in(entry.path());
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            // Lines are handed over one at a time, so a pattern has to match within a single line.
            check(entry.path().string(), number, line);
        }
    }
}

/// Code names keys through TextKeys, so the content check knows them: no lookup takes a literal.
TEST(ShippedTexts, NoLookupInTheSourcesTakesALiteralKey) {
    // Matches a quote right after the opening bracket: SetID("fight") is caught,
    // SetID(TextKeys::Level) is not.
    const std::regex literalCall(
        R"re((Localizator::(Get|Format|TryGet|IsLocalizable|ToLocalized|localized)|SetID)\(\s*")re");
    ForEachSourceLine("src", [&](const std::string& file, int number, const std::string& line) {
        EXPECT_FALSE(std::regex_search(line, literalCall))
            << file << ":" << number << ": use a TextKeys constant: " << line;
    });
}

/// The screens write what the player reads through the tables: no label is built with, and no view writes,
/// a literal text with words in it (sprite tags, numbers and signs may stay literal).
TEST(ShippedTexts, NoScreenWritesALiteralText) {
    // Matches a label call, with an optional first argument, or an assignment to text, followed by
    // a literal with two letters in a row. So text = "Wave" is caught and text = "x5" passes.
    const std::regex literalText(
        R"re(((Label|ShowTooltip|ShowBattleLabel|ShowIndicator|Show)\(([^,()"]+,\s*)?|(->|\.)text\s*\+?=\s*))re"
        R"re((fmt::format\(|std::string\()?"[^"]*[A-Za-z]{2,})re");
    const std::regex stripSprites(R"re(<sprite[^>]*>)re");
    for (const char* folder :
         {"src/scenes", "src/location", "src/menu", "src/merge", "src/economy", "src/ui"}) {
        ForEachSourceLine(folder, [&](const std::string& file, int number, const std::string& line) {
            // A line with // but no quote is skipped too, since find() then returns npos, the
            // largest value; without a quote nothing could match anyway.
            if (line.find("//") != std::string::npos && line.find("//") < line.find('"')) {
                return; // a comment that quotes a text
            }
            // Sprite tags are cut out first, as their names would count as words: "<sprite
            // name=coin>5" becomes "5" and passes.
            EXPECT_FALSE(std::regex_search(std::regex_replace(line, stripSprites, ""), literalText))
                << file << ":" << number << ": put the text in a table: " << line;
        });
    }
}

/// The texts the English table once had wrong stay mended.
TEST(ShippedTexts, TheEnglishTextsAreProofRead) {
    TestSupport::ScopedLocalization shipped;
    Localizator::SetLanguage(Language::English);
    std::vector<std::string> keys(TextKeys::All().begin(), TextKeys::All().end());
    for (const std::string& key : keys) {
        const std::string text = Localizator::Get(key);
        for (const char* wrong : {"Challange", "camp", "AttackSpeed", "CastSpeed", "HitPoints"}) {
            // A case-sensitive search for part of a text, so "camp" would also reject "campfire".
            EXPECT_EQ(text.find(wrong), std::string::npos) << key << ": " << text;
        }
    }
    EXPECT_EQ(Localizator::Get(TextKeys::EndDefeatHeader), "The challenge is over");
}

} // namespace
