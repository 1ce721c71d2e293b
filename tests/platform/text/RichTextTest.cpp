/*
 * Checks how tagged text is split into styled spans and how it reads once its tags are stripped. A
 * table pairs each input with the spans expected from it, and one parameterised body parses the
 * input and compares the result span by span. A separate test feeds badly formed markup to the
 * stripping function and compares plain strings.
 */
#include <gmock/gmock.h>

#include "platform/text/RichText.h"

namespace {

using engine::Color;
using engine::StyledSpan;

// A span written as text plus its style in short: size scale, bold, colour (or none), link.
struct Expected {
    std::string text;
    // The defaults describe unstyled text, so a row gives only what differs: {"b", 1, true} is
    // bold at normal size with no colour and no link.
    float size = 1;
    bool bold = false;
    std::optional<Color> color{};
    std::string link{};
};

struct ParseCase {
    const char* name;
    const char* input;
    std::vector<Expected> spans;
};

const Color kRed{1, 0, 0};
// The byte 0x80 is 128, so green is 128 / 255, about 0.502. The 1e-3 tolerance used below still
// tells that from 0.5.
const Color kHex{1, 0x80 / 255.0f, 0};

const ParseCase kCases[] = {
    {"PlainText", "hello", {{"hello"}}},
    {"Bold", "a <b>b</b> c", {{"a "}, {"b", 1, true}, {" c"}}},
    {"Size", "<size=150%>big</size>", {{"big", 1.5f}}},
    {"NamedColour", "<color=red>r</color>", {{"r", 1, false, kRed}}},
    {"HexColour", "<color=#FF8000>o</color>", {{"o", 1, false, kHex}}},
    {"QuotedLink", "see <link=\"about\">this</link>!", {{"see "}, {"this", 1, false, {}, "about"}, {"!"}}},
    {"BareLink", "<link=faq>q</link>", {{"q", 1, false, {}, "faq"}}},
    {"LineBreak", "one<br>two", {{"one\ntwo"}}},
    {"Nesting", "<b><color=red>x</color>y</b>", {{"x", 1, true, kRed}, {"y", 1, true}}},
    {"BadNestingClosesOnlyItsOwnKind", "<b>a<color=red>b</b>c</color>d",
     {{"a", 1, true}, {"b", 1, true, kRed}, {"c", 1, false, kRed}, {"d"}}},
    {"UnclosedTagRunsToTheEnd", "x<size=50%>small", {{"x"}, {"small", 0.5f}}},
    {"StrayClosingTagIsDropped", "a</b>b", {{"ab"}}},
    {"InnerSizeWinsThenOuterReturns", "<size=200%>a<size=50%>b</size>c</size>", {{"a", 2}, {"b", 0.5f}, {"c", 2}}},
    {"UnknownTagStaysText", "<i>x</i>", {{"<i>x</i>"}}},
    {"LessThanStaysText", "1 < 2 and 3 > 2", {{"1 < 2 and 3 > 2"}}},
    {"BadValuesStayText", "<size=abc>x<color=nope>y", {{"<size=abc>x<color=nope>y"}}},
    {"UnfinishedTagStaysText", "a <b", {{"a <b"}}},
    {"BracketBeforeATag", "<<b>x</b>", {{"<"}, {"x", 1, true}}},
};

class RichTextParseTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(RichTextParseTest, Spans) {
    const auto spans = engine::ParseRichText(GetParam().input);
    // A wrong count must stop the test here, because the loop uses one index for both lists.
    ASSERT_EQ(spans.size(), GetParam().spans.size());
    for (std::size_t i = 0; i < spans.size(); ++i) {
        const Expected& e = GetParam().spans[i];
        SCOPED_TRACE("span " + std::to_string(i));
        EXPECT_EQ(spans[i].text, e.text);
        EXPECT_FLOAT_EQ(spans[i].style.sizeScale, e.size);
        EXPECT_EQ(spans[i].style.bold, e.bold);
        // This stops the test when only one side has a colour, since the code below dereferences
        // both.
        ASSERT_EQ(spans[i].style.color.has_value(), e.color.has_value());
        if (e.color) {
            EXPECT_NEAR(spans[i].style.color->r, e.color->r, 1e-3f);
            EXPECT_NEAR(spans[i].style.color->g, e.color->g, 1e-3f);
            EXPECT_NEAR(spans[i].style.color->b, e.color->b, 1e-3f);
        }
        EXPECT_EQ(spans[i].style.link, e.link);
    }
}

// The row's name becomes part of the test's name, so it has to be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, RichTextParseTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RichTextTest, NoTextIsLostWhateverTheTags) {
    const std::pair<const char*, const char*> cases[] = {
        {"</b></b>one<b><b>two</size>three<size=10%", "onetwothree<size=10%"},
        {"<link=\"x>y</link>", "y"},
        {"<<<>>>", "<<<>>>"},
        {"<color=#12>z</color>", "<color=#12>z"},
        {"<b></b><br/>", "\n"},
    };
    // In the "#12" case the bad value leaves the opening tag as text, so the closing tag has
    // nothing to close and is dropped: "<color=#12>z" remains.
    for (const auto& [input, plain] : cases) EXPECT_EQ(engine::StripRichText(input), plain) << input;
}

}  // namespace
