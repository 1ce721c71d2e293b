#include <gmock/gmock.h>

#include "platform/text/ArabicShaping.h"
#include "platform/text/Utf8.h"

namespace {

std::u32string Shaped(const std::u32string& text) {
    return engine::DecodeUtf8(engine::ShapeArabic(engine::EncodeUtf8(text)));
}

TEST(ArabicShapingTest, WordTakesInitialMedialAndFinalForms) {
    // كتب (kaf, teh, beh): initial kaf, medial teh, final beh, in logical order.
    EXPECT_EQ(Shaped(U"\u0643\u062A\u0628"), U"\uFEDB\uFE98\uFE90");
}

TEST(ArabicShapingTest, RightJoiningLetterBreaksTheWord) {
    // دار (dal, alef, reh): none of them joins forwards, so each stands alone.
    EXPECT_EQ(Shaped(U"\u062F\u0627\u0631"), U"\uFEA9\uFE8D\uFEAD");
    // باب (beh, alef, beh): initial beh, final alef, isolated beh.
    EXPECT_EQ(Shaped(U"\u0628\u0627\u0628"), U"\uFE91\uFE8E\uFE8F");
}

TEST(ArabicShapingTest, LamAlefBecomesOneLigature) {
    // لا alone, and سلام (seen, lam, alef, meem) with the ligature in its final form.
    EXPECT_EQ(Shaped(U"\u0644\u0627"), U"\uFEFB");
    EXPECT_EQ(Shaped(U"\u0633\u0644\u0627\u0645"), U"\uFEB3\uFEFC\uFEE1");
}

TEST(ArabicShapingTest, TaggedSentenceKeepsItsTagsAndLogicalOrder) {
    // مرحبا <b>بك</b>: the tags stay byte for byte; beh-kaf inside bold still join.
    const std::u32string input = U"\u0645\u0631\u062D\u0628\u0627 <b>\u0628\u0643</b> 12";
    const std::u32string expected = U"\uFEE3\uFEAE\uFEA3\uFE92\uFE8E <b>\uFE91\uFEDA</b> 12";
    EXPECT_EQ(Shaped(input), expected);
}

TEST(ArabicShapingTest, TagInsideAWordDoesNotBreakTheJoining) {
    EXPECT_EQ(Shaped(U"\u0643<color=red>\u062A</color>\u0628"), U"\uFEDB<color=red>\uFE98</color>\uFE90");
}

TEST(ArabicShapingTest, OtherTextIsUnchanged) {
    EXPECT_EQ(engine::ShapeArabic("Hello, <link=\"x\">world</link>!"), "Hello, <link=\"x\">world</link>!");
    // Shaping twice changes nothing more: presentation forms are left alone.
    const std::string once = engine::ShapeArabic(engine::EncodeUtf8(U"\u0643\u062A\u0628"));
    EXPECT_EQ(engine::ShapeArabic(once), once);
}

}  // namespace
