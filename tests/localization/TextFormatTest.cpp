/*
 * Checks placeholder patterns from two sides. A table of patterns is formatted with arguments and
 * each result is compared with the wanted text or with a refusal, while a separate test calls the
 * parser alone and looks at the placeholders and errors it returns. A third test pins the plural
 * form counts and indexes per language, so a wrong word in a formatted text can be traced either
 * to the plural rule or to the formatting.
 */
#include "localization/TextFormat.h"

#include "localization/PluralRules.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Game::Localization::Language;
using Game::Localization::TextArgument;
namespace TextFormat = Game::Localization::TextFormat;
namespace PluralRules = Game::Localization::PluralRules;

struct FormatCase {
    // Becomes the last part of the generated test's name, so it must be unique in the table and
    // use only letters, digits and underscores.
    const char* name;
    const char* pattern;
    std::vector<TextArgument> arguments;
    Language language;
    const char* expected; ///< nullptr: formatting fails
};

class TextFormatCases : public ::testing::TestWithParam<FormatCase> {};

TEST_P(TextFormatCases, FillsOrRefuses) {
    const FormatCase& param = GetParam();
    std::string error;
    const auto text = TextFormat::Format(param.pattern, param.arguments, param.language, error);
    // A refusal must return no value and also fill in the error. The failure message reads *text
    // only when the expectation fails, which is just when a value is there.
    if (param.expected == nullptr) {
        EXPECT_FALSE(text.has_value()) << *text;
        EXPECT_FALSE(error.empty());
        return;
    }
    // Stops the test here when formatting failed, so the next line never dereferences an empty
    // optional.
    ASSERT_TRUE(text.has_value()) << error;
    EXPECT_EQ(*text, param.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextFormatCases,
    ::testing::Values(
        FormatCase{"numbered", "Wave {0} of {1}", {3, 5}, Language::English, "Wave 3 of 5"},
        FormatCase{"reordered", "{1}: {0}", {"a", "b"}, Language::English, "b: a"},
        FormatCase{"fixed_decimals", "+{0:F0}%", {12.5}, Language::English, "+13%"},
        FormatCase{"zero_padded", "0:{0:00}", {5}, Language::English, "0:05"},
        FormatCase{"signed", "{0:+#;-#;0}", {-3.5}, Language::English, "-4"},
        FormatCase{"braces", "{{0}} {0}", {7}, Language::English, "{0} 7"},
        FormatCase{"empty_argument", "[{0}]", {TextArgument()}, Language::English, "[]"},
        FormatCase{"english_one", "{0} {0|wave|waves}", {1}, Language::English, "1 wave"},
        FormatCase{"english_other", "{0} {0|wave|waves}", {0}, Language::English, "0 waves"},
        FormatCase{"russian_one", "{0} {0|волна|волны|волн}", {21}, Language::Russian, "21 волна"},
        FormatCase{"russian_few", "{0} {0|волна|волны|волн}", {3}, Language::Russian, "3 волны"},
        FormatCase{"russian_many_teens", "{0} {0|волна|волны|волн}", {12}, Language::Russian, "12 волн"},
        FormatCase{"russian_many", "{0} {0|волна|волны|волн}", {25}, Language::Russian, "25 волн"},
        FormatCase{"russian_fraction", "{0} {0|волна|волны|волн}", {1.5}, Language::Russian, "1.5 волны"},
        FormatCase{"plural_of_a_number_text", "{0|star|stars}", {"2"}, Language::English, "stars"},
        FormatCase{"missing_argument", "{0} {1}", {1}, Language::English, nullptr},
        FormatCase{"plural_of_a_word", "{0|a|b}", {"many"}, Language::English, nullptr},
        FormatCase{"named_left", "Hi {name}", {1}, Language::English, nullptr},
        FormatCase{"unclosed", "Hi {0", {1}, Language::English, nullptr},
        FormatCase{"stray_close", "Hi }", {1}, Language::English, nullptr},
        FormatCase{"bad_number_format", "{0:X9}", {1}, Language::English, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PluralRulesTest, RussianNeedsThreeFormsEnglishTwo) {
    EXPECT_EQ(PluralRules::FormCount(Language::English), 2u);
    EXPECT_EQ(PluralRules::FormCount(Language::Russian), 3u);
    EXPECT_EQ(PluralRules::FormCount(Language::Japanese), 1u);
    // Pairs of a number and the index of its form, counted from 0. The last two digits matter: 111
    // ends in 11 and takes form 2, while 101 takes form 0 like 1. A fraction takes form 1, and -1
    // is treated like 1.
    const std::vector<std::pair<double, std::size_t>> russian{{0, 2},   {1, 0},   {2, 1},  {4, 1},  {5, 2},
                                                              {11, 2},  {14, 2},  {21, 0}, {22, 1}, {111, 2},
                                                              {101, 0}, {0.5, 1}, {-1, 0}};
    for (const auto& [number, form] : russian) {
        EXPECT_EQ(PluralRules::FormIndex(Language::Russian, number), form) << number;
    }
}

TEST(TextFormatParse, ListsPlaceholdersAndTheFirstError) {
    // Parsing accepts {name}, although Format refuses a pattern that still holds one.
    const TextFormat::Scan scan = TextFormat::Parse("{0} {name} {1:F2} {0|a|b}");
    ASSERT_TRUE(scan.error.empty()) << scan.error;
    ASSERT_EQ(scan.placeholders.size(), 4u);
    EXPECT_EQ(scan.placeholders[1].Signature(), "{name}");
    // The signature leaves out the number format, so {1:F2} and {1} count as the same placeholder.
    EXPECT_EQ(scan.placeholders[2].Signature(), "{1}");
    EXPECT_EQ(scan.placeholders[3].forms, (std::vector<std::string>{"a", "b"}));
    EXPECT_NE(TextFormat::Parse("{}").error, "");
    EXPECT_NE(TextFormat::Parse("{ 0}").error, "");
    // The index has eleven digits and does not fit in 32 bits; it must give an error instead of
    // wrapping to some other index.
    EXPECT_NE(TextFormat::Parse("{99999999999}").error, "");
}

} // namespace
