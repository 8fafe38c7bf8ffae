/*
 * Checks how sprite tags in a text are split into runs of text and pictures, and how a Text
 * component wraps and measures those runs. The parser cases compare whole run lists, so order and
 * merging count as well as content. The layout tests use either the built-in width estimate or a
 * measure function installed for one test.
 */
#include "engine/ui/SpriteMarkup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMeasure.h"

#include <gtest/gtest.h>

namespace UiTests {
namespace {

using Engine::UI::SpriteMarkup;
using Engine::UI::TextRun;

TextRun T(const char* text) {
    return TextRun::Plain(text);
}
TextRun P(const char* name) {
    return TextRun::Picture(name);
}

struct MarkupCase {
    const char* text;
    std::vector<TextRun> runs;
};

// Needs no runtime, since parsing works on the string alone.
class SpriteMarkupTest : public ::testing::TestWithParam<MarkupCase> {};

TEST_P(SpriteMarkupTest, SplitsIntoTextRunsAndPictures) {
    EXPECT_EQ(SpriteMarkup::Parse(GetParam().text), GetParam().runs);
}

// The tag name and attribute match in any letter case, and the value may stand bare or in either
// kind of quotes. A rejected tag joins the text around it in one run, and a lone '<' does not hide
// a proper tag later on: "1 < 2 <sprite name=coin>" still yields the coin.
INSTANTIATE_TEST_SUITE_P(
    Texts, SpriteMarkupTest,
    ::testing::Values(
        MarkupCase{"", {}}, MarkupCase{"plain", {T("plain")}},
        MarkupCase{"<sprite name=coin>5", {P("coin"), T("5")}},
        MarkupCase{"3 <sprite name=ArrowRight> 4", {T("3 "), P("ArrowRight"), T(" 4")}},
        MarkupCase{"<sprite name=wood><sprite name=gem>", {P("wood"), P("gem")}},
        MarkupCase{"Produce more\n<sprite name=book>book,", {T("Produce more\n"), P("book"), T("book,")}},
        MarkupCase{"<sprite name=\"star\"> and <SPRITE  Name = 'gem' >", {P("star"), T(" and "), P("gem")}},
        // Anything that is not a well-formed named picture tag stays text.
        MarkupCase{"<sprite name=>x", {T("<sprite name=>x")}}, MarkupCase{"<sprite=3>", {T("<sprite=3>")}},
        MarkupCase{"<b>bold</b>", {T("<b>bold</b>")}},
        MarkupCase{"<sprite name=coin", {T("<sprite name=coin")}},
        MarkupCase{"1 < 2 <sprite name=coin>", {T("1 < 2 "), P("coin")}},
        MarkupCase{"<sprite name=a b>", {T("<sprite name=a b>")}}));

class TextLinesTest : public ::testing::Test {
protected:
    // The measure function is static, so it is put back to empty here; otherwise later tests that
    // count on the estimate would measure with the installed one.
    ~TextLinesTest() override { Engine::UI::TextMeasure::SetFunction({}); }

    Engine::UI::Text& MakeText() {
        return Engine::GameObject::Create("Label").AddComponent<Engine::UI::Text>();
    }

    Engine::Runtime runtime;
};

TEST_F(TextLinesTest, WrapsBetweenWordsAndAtLineFeedsCountingPicturesAsOneFontSizeWide) {
    Engine::UI::Text& text = MakeText();
    text.fontSize = 10.0f; // the estimate makes every character 5 wide
    text.text = "aaa bbb <sprite name=coin>cc\nd";
    // "aaa bbb" takes 35 of the 40 units; the space and the 10-wide coin would make 50, so the
    // line breaks there and drops the space.
    const auto lines = text.Lines(40.0f);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], (std::vector<TextRun>{T("aaa bbb")}));
    EXPECT_EQ(lines[1], (std::vector<TextRun>{P("coin"), T("cc")}));
    EXPECT_EQ(lines[2], (std::vector<TextRun>{T("d")}));
    EXPECT_FLOAT_EQ(text.preferredWidth(), 60.0f); // the first line unwrapped: "aaa bbb ", the coin, "cc"
    text.wrapping = false;
    // Without wrapping the width of 1 is ignored and just the line feed splits the text.
    EXPECT_EQ(text.Lines(1.0f).size(), 2u);
}

TEST_F(TextLinesTest, UsesTheInstalledMeasure) {
    Engine::UI::TextMeasure::SetFunction(
        [](std::string_view s, float size) { return static_cast<float>(s.size()) * size; });
    Engine::UI::Text& text = MakeText();
    text.fontSize = 2.0f;
    text.text = "<sprite name=coin>123";
    // The picture counts as one font size, 2, and "123" as 3 characters times 2.
    EXPECT_FLOAT_EQ(text.preferredWidth(), 2.0f + 6.0f);
    text.richText = false;
    // With rich text off the tag is plain text: 18 characters of tag plus 3 digits.
    EXPECT_FLOAT_EQ(text.preferredWidth(), 21.0f * 2.0f);
}

} // namespace
} // namespace UiTests
