/*
 * Feeds small tab-separated sheets to the translation check and compares the problems it adds to
 * the caller's list. The broken sheets have one fault each and must yield one problem, which also
 * guards against a single mistake being reported twice. The last test turns to key uses: it gives
 * the check a list of places that need a key, together with a loaded table, and expects a problem
 * for those that cannot be resolved.
 */
#include "localization/TranslationCheck.h"

#include "support/ScopedLocalization.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Game::Balance::ContentProblem;
using Game::Balance::ContentProblems;
using Game::Localization::LocalizationTable;
using Game::Localization::TranslationCheck;

// Passed along with the sheet text as the file that problems are reported under.
constexpr const char* File = "localization/general.tsv";

struct SheetCase {
    const char* name;
    const char* sheet;
    // The message is matched as a substring, so a case may give just the telling words, such as
    // "differ". Row and column must match exactly.
    ContentProblem expected; ///< The one problem the sheet has (file, row, column, part of the message).
};

class BrokenSheets : public ::testing::TestWithParam<SheetCase> {};

TEST_P(BrokenSheets, ReportTheOneProblemWithRowAndColumn) {
    const SheetCase& param = GetParam();
    ContentProblems problems;
    TranslationCheck::CheckSheet(param.sheet, File, LocalizationTable::CompareKeys::Strict, problems);
    // Ends the test unless there is exactly one problem, so front() below has an element to
    // return. The condition in the message covers the empty list, where back() would not be
    // allowed.
    ASSERT_EQ(problems.size(), 1u) << (problems.empty() ? "" : ToString(problems.back()));
    const ContentProblem& problem = problems.front();
    EXPECT_EQ(problem.file, File);
    EXPECT_EQ(problem.row, param.expected.row);
    EXPECT_EQ(problem.column, param.expected.column);
    EXPECT_NE(problem.message.find(param.expected.message), std::string::npos) << problem.message;
}

// Rows count from 1 and the header is row 1. In duplicate_key the second 'fight' is the third row
// of texts, so it is reported on row 4 and points back to row 2. A language with no column at all
// is reported on row 1 with an empty column name. A malformed English placeholder gives one
// problem, with no second one about differing placeholders, and a key without texts gives one for
// the row, not one per language.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenSheets,
    ::testing::Values(
        SheetCase{"empty_cell",
                  "Key\tEnglish\tRussian\nfight\tFight!\t\n",
                  {File, 2, "Russian", "no Russian text"}},
        SheetCase{"duplicate_key",
                  "Key\tEnglish\tRussian\nfight\tFight!\tВ бой!\nwin\tWin\tПобеда\nfight\tGo\tВперёд\n",
                  {File, 4, "Key", "listed again (first on row 2)"}},
        SheetCase{"placeholders_differ",
                  "Key\tEnglish\tRussian\nlevel\tLevel {0}\tУровень\n",
                  {File, 2, "Russian", "the placeholders differ: Russian has none, English has {0}"}},
        SheetCase{"named_placeholder_differs",
                  "Key\tEnglish\tRussian\nhi\tHi {player}\tПривет, {name}\n",
                  {File, 2, "Russian", "differ"}},
        SheetCase{"plural_forms_for_russian",
                  "Key\tEnglish\tRussian\nw\t{0|wave|waves}\t{0|волна|волн}\n",
                  {File, 2, "Russian", "lists 2 form(s); Russian needs 3 forms (one, few, many)"}},
        SheetCase{"malformed_placeholder",
                  "Key\tEnglish\tRussian\nw\tWave {0\tВолна {0}\n",
                  {File, 2, "English", "is not closed"}},
        SheetCase{
            "missing_language", "Key\tEnglish\nfight\tFight!\n", {File, 1, "", "no column for Russian"}},
        SheetCase{"header_no_language",
                  "Key\tEnglish\tRussian\tKlingon\nfight\tFight!\tВ бой!\tQapla'\n",
                  {File, 1, "Klingon", "is no language"}},
        SheetCase{"key_without_texts",
                  "Key\tEnglish\tRussian\nfight\t\t\n",
                  {File, 2, "Key", "no text in any language"}},
        SheetCase{
            "texts_without_key", "Key\tEnglish\tRussian\n\tFight!\tВ бой!\n", {File, 2, "Key", "no key"}},
        SheetCase{"key_with_blanks",
                  "Key\tEnglish\tRussian\nfight \tFight!\tВ бой!\n",
                  {File, 2, "Key", "blanks around it"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The waves row has two English forms and three Russian ones; the number of forms may differ as
// long as each suits its language and both texts use {0}. The blank line at the end counts as no
// row.
TEST(TranslationCheckTest, WellFormedSheetHasNoProblem) {
    ContentProblems problems;
    TranslationCheck::CheckSheet("Key\tEnglish\tRussian\n"
                                 "level\tLevel {0}\tУровень {0}\n"
                                 "waves\t{0} {0|wave|waves}\t{0} {0|волна|волны|волн}\n"
                                 "\n",
                                 File, LocalizationTable::CompareKeys::Strict, problems);
    EXPECT_TRUE(problems.empty()) << ToString(problems.front());
}

// Five uses lead to three problems: the first 'fight' is found, and the two equal uses of
// 'tiles.choose_title' are reported once.
TEST(TranslationCheckTest, KeysUsedByCodeOrContentMustHaveARow) {
    TestSupport::ScopedLocalization localization{{}};
    const auto general = TestSupport::ScopedLocalization::Table("general", "Key\tEnglish\nfight\tFight!\n");
    ContentProblems problems;
    // The fields are key, file, row, column and table. An empty file marks a use by the code, and
    // with an empty table name 'fight' is found in the general table.
    TranslationCheck::CheckUses({{"fight", "", 0, "", ""},
                                 {"tiles.choose_title", "", 0, "", ""},
                                 {"tiles.choose_title", "", 0, "", ""},
                                 {"buff.attack.desc", "balance/buffs.tsv", 2, "Desc", ""},
                                 {"fight", "balance/x.tsv", 3, "Name", "menu"}},
                                {general.get()}, {File}, problems);
    ASSERT_EQ(problems.size(), 3u);
    // A key used by the code has no content cell to point at, so the problem names the sheet that
    // lacks the key, with row 0 and no column.
    EXPECT_EQ(problems[0],
              (ContentProblem{File, 0, "",
                              "key 'tiles.choose_title', used by the code, has no row: add it with a "
                              "text in every language"}));
    // A use in content is reported at the cell that names the key, not at the translation sheet.
    EXPECT_EQ(problems[1].file, "balance/buffs.tsv");
    EXPECT_EQ(problems[1].row, 2);
    EXPECT_EQ(problems[1].column, "Desc");
    // The general table does have 'fight', but a use that names a table is not answered from
    // another one.
    EXPECT_NE(problems[2].message.find("no translation table 'menu'"), std::string::npos);
}

} // namespace
