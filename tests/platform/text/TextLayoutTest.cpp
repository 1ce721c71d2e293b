/*
 * Lays out tagged text in a box and checks the result by geometry: line counts, total size and the
 * areas covered by links. Links serve as measuring marks, since a link around a word gives that
 * word's rectangle in the layout. Positions are in box units with y growing upwards, and the tests
 * compare areas with each other or with the box edges, so they don't depend on exact glyph widths.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "platform/text/ArabicShaping.h"
#include "platform/text/TextLayout.h"

namespace {

using engine::HorizontalAlignment;
using engine::LinkArea;
using engine::TextLayoutSettings;

// Settings not set here keep their defaults; tests that need another alignment, direction or
// wrapping change the returned copy.
TextLayoutSettings Box(float width, float height = 400) {
    TextLayoutSettings s;
    s.pixelSize = 40;
    s.box = {width, height};
    return s;
}

// The result refers into the layout passed in, so a caller that passes a temporary has to copy the
// area in the same statement.
const LinkArea& Link(const engine::TextLayout& layout, const std::string& id) {
    // It is static so that the reference returned for an unknown id stays valid. ADD_FAILURE marks
    // the test as failed but lets it run on.
    static const LinkArea none;
    for (const auto& area : layout.links)
        if (area.id == id) return area;
    ADD_FAILURE() << "no link " << id;
    return none;
}

engine::Vector2 Centre(const LinkArea& a) { return {(a.min.x + a.max.x) / 2, (a.min.y + a.max.y) / 2}; }

TEST(TextLayoutTest, LinkUnderAPointIsFoundByItsId) {
    const auto layout = engine::LayOutText("Read <link=\"rules\">the rules</link> or <link=\"faq\">questions</link>.", Box(2000));
    ASSERT_EQ(layout.links.size(), 2u);
    const LinkArea& rules = Link(layout, "rules");
    const LinkArea& faq = Link(layout, "faq");
    EXPECT_LT(rules.max.x, faq.min.x);
    EXPECT_EQ(layout.LinkAt(Centre(rules)), "rules");
    EXPECT_EQ(layout.LinkAt(Centre(faq)), "faq");
    EXPECT_EQ(layout.LinkAt({rules.min.x - 30, Centre(rules).y}), "") << "the word before the link";
    EXPECT_EQ(layout.LinkAt({Centre(rules).x, rules.min.y - 5}), "") << "below the line";
    EXPECT_GT(rules.max.x - rules.min.x, 100) << "'the rules' in one area, spaces and all";
}

TEST(TextLayoutTest, WrappingBreaksAtSpacesWithinTheBox) {
    const std::string text = "one two three four five six seven eight nine ten";
    const auto wrapped = engine::LayOutText(text, Box(300));
    EXPECT_GT(wrapped.lineCount, 2);
    EXPECT_LE(wrapped.size.x, 300);
    // The same text without wrapping has to be wider than 300, which shows that the box was what
    // forced the breaks above.
    auto unwrappedSettings = Box(300);
    unwrappedSettings.wrap = false;
    const auto single = engine::LayOutText(text, unwrappedSettings);
    EXPECT_EQ(single.lineCount, 1);
    EXPECT_GT(single.size.x, 300);
    // Two breaks in a row leave an empty line that still counts: a, b, an empty line and c make
    // four.
    EXPECT_EQ(engine::LayOutText("a<br>b<br><br>c", Box(300)).lineCount, 4);
}

TEST(TextLayoutTest, JapaneseWrapsBetweenCharacters) {
    // The text has no spaces, so breaking at spaces alone would leave it on one line.
    const auto layout = engine::LayOutText("こんにちはこんにちはこんにちは", Box(200));
    EXPECT_GT(layout.lineCount, 2);
    EXPECT_LE(layout.size.x, 200);
}

TEST(TextLayoutTest, AlignmentPlacesTheLineInTheBox) {
    const std::string text = "<link=\"w\">word</link>";
    auto settings = Box(1000, 200);
    const LinkArea left = Link(engine::LayOutText(text, settings), "w");
    settings.horizontal = HorizontalAlignment::Right;
    settings.vertical = engine::VerticalAlignment::Bottom;
    const LinkArea right = Link(engine::LayOutText(text, settings), "w");
    settings.horizontal = HorizontalAlignment::Center;
    // The vertical setting is still Bottom here, so only the horizontal centre is checked for this
    // area.
    const LinkArea centre = Link(engine::LayOutText(text, settings), "w");
    EXPECT_NEAR(left.min.x, 0, 1);
    EXPECT_NEAR(right.max.x, 1000, 1);
    EXPECT_NEAR((centre.min.x + centre.max.x) / 2, 500, 1);
    // With y growing upwards, a line at the top touches the box height of 200 and a line at the
    // bottom touches 0.
    EXPECT_NEAR(left.max.y, 200, 1) << "top";
    EXPECT_NEAR(right.min.y, 0, 1) << "bottom";
}

TEST(TextLayoutTest, SizeTagScalesTheLetters) {
    const auto small = Link(engine::LayOutText("<link=\"a\">abc</link>", Box(1000)), "a");
    // The link sits inside the size tag, so its area is measured at the doubled size.
    const auto big = Link(engine::LayOutText("<size=200%><link=\"a\">abc</link></size>", Box(1000)), "a");
    EXPECT_NEAR(big.max.x - big.min.x, 2 * (small.max.x - small.min.x), 2);
}

// كتب and باب as two links: the first word read is the rightmost one.
const std::string kArabic = "<link=\"first\">\u0643\u062A\u0628</link> <link=\"second\">\u0628\u0627\u0628</link>";

TEST(TextLayoutTest, ArabicRunsRightToLeft) {
    const auto layout = engine::LayOutText(kArabic, Box(1000));
    EXPECT_GT(Link(layout, "first").min.x, Link(layout, "second").max.x);
}

TEST(TextLayoutTest, ShapedArabicIsReversedOnlyOnce) {
    auto settings = Box(1000);
    settings.rightToLeft = true;
    settings.horizontal = HorizontalAlignment::Right;
    // Shaping keeps the logical order, so the layout still has to reverse the text. A second
    // reversal would put "first" back on the left.
    const auto layout = engine::LayOutText(engine::ShapeArabic(kArabic), settings);
    EXPECT_GT(Link(layout, "first").min.x, Link(layout, "second").max.x);
    EXPECT_NEAR(Link(layout, "first").max.x, 1000, 1);
}

TEST(TextLayoutTest, RightToLeftParagraphPutsTheFirstRunAtTheRight) {
    auto settings = Box(1000);
    settings.rightToLeft = true;
    // A Latin word, then an Arabic one: in a right-to-left paragraph the Latin word comes first, at the right.
    const auto layout = engine::LayOutText("<link=\"latin\">hello</link> <link=\"arabic\">\u0643\u062A\u0628</link>", settings);
    EXPECT_GT(Link(layout, "latin").min.x, Link(layout, "arabic").max.x);
    // The same text in a left-to-right paragraph swaps the two words, so the order comes from the
    // paragraph direction and not from the scripts alone.
    settings.rightToLeft = false;
    const auto ltr = engine::LayOutText("<link=\"latin\">hello</link> <link=\"arabic\">\u0643\u062A\u0628</link>", settings);
    EXPECT_LT(Link(ltr, "latin").max.x, Link(ltr, "arabic").min.x);
}

}  // namespace
