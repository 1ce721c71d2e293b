/*
 * Checks the steps that text from outside passes through: a plain name becomes a path, the file is
 * read up to a size limit, nesting is measured, and the JSON is parsed. Reading and parsing hand
 * back a value or a problem in words, and the tests look at both. The last part covers how texts
 * and JSON values are shortened and escaped for messages. These functions are called directly,
 * without a running engine.
 */
#include "platform/outside/OutsideInput.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/storage/SaveValueJson.h"

using ::testing::HasSubstr;

namespace {

// Nested(2, "x") gives "[[x]]"; `inside` adds no level unless it holds brackets itself.
std::string Nested(int levels, const std::string& inside = "") {
    return std::string(levels, '[') + inside + std::string(levels, ']');
}

struct DepthCase {
    std::string label;
    std::string text;
    bool tooDeep;
};

void PrintTo(const DepthCase& c, std::ostream* out) { *out << c.label; }

class NestingTest : public ::testing::TestWithParam<DepthCase> {};

// The limit itself is allowed: 256 levels pass and 257 do not.
TEST_P(NestingTest, CountsOnlyTheBracketsOutsideStrings) {
    EXPECT_EQ(engine::NestsDeeperThan(GetParam().text, engine::maxJsonDepth), GetParam().tooDeep);
}

// ObjectsCountToo opens 128 lists and 129 objects, 257 in all, and closes none, so opening
// brackets alone decide. SideBySide never goes beyond 200. In EscapedBackslashEndsIt the quote
// after two backslashes is a real one, so the braces after it count. StrayClosersDoNotHelp needs a
// depth that stops at zero: falling to -500 first would hide the 257 levels.
INSTANTIATE_TEST_SUITE_P(
    Texts, NestingTest,
    ::testing::Values(DepthCase{"AtTheLimit", Nested(256), false}, DepthCase{"OneDeeper", Nested(257), true},
                      DepthCase{"ObjectsCountToo", std::string(128, '[') + Nested(0, std::string(129, '{')), true},
                      DepthCase{"SideBySide", Nested(200) + "," + Nested(200), false},
                      DepthCase{"BracketsInAString", "[\"" + std::string(1000, '[') + "\"]", false},
                      DepthCase{"EscapedQuoteKeepsTheString", "[\"\\\"" + std::string(1000, '{') + "\"]", false},
                      DepthCase{"EscapedBackslashEndsIt", "[\"\\\\\"" + std::string(1000, '{'), true},
                      DepthCase{"StrayClosersDoNotHelp", std::string(500, ']') + Nested(257), true}),
    [](const auto& info) { return info.param.label; });

TEST(OutsideJsonTest, RefusesWhatNoRealFileHoldsAndSaysWhy) {
    // Positions count from 1, and a text that ends too early is reported one past its end: "[1, 2"
    // has 5 bytes and fails at 6. The text with a zero byte needs its length of 7 given, or it
    // would end after "[1]" and be valid. 1e400 is well formed but beyond a double.
    const struct {
        std::string text;
        std::string problem;
    } cases[] = {
        {Nested(100000), "nested deeper than 256 levels"},
        {"[1, 2", "not valid JSON (at byte 6)"},
        {std::string("[1]\0[2]", 7), "not valid JSON (at byte 4)"},
        {"[\"\xC3\x28\"]", "not valid JSON (at byte"},
        {"[1e400]", "not valid JSON"},
        {"", "not valid JSON (at byte 1)"},
    };
    for (const auto& c : cases) {
        const auto parsed = engine::ParseOutsideJson(c.text);
        EXPECT_FALSE(parsed.value) << c.problem;
        EXPECT_THAT(parsed.problem, HasSubstr(c.problem));
        // The save files' JSON type goes through the same parser and must refuse the same texts.
        EXPECT_FALSE(engine::ParseOutsideJson<engine::SaveJson>(c.text).value) << c.problem;
    }
    // The deepest allowed text must still parse, so the limit is not one level too strict.
    const auto good = engine::ParseOutsideJson(Nested(256, "\"x\""));
    ASSERT_TRUE(good.value);
    EXPECT_TRUE(good.problem.empty());
}

TEST(OutsideFileTest, ReadsAtMostTheLimitWhateverTheFileClaims) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    const auto folder = std::filesystem::temp_directory_path() / ("tuftkins-outside-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "small.json") << "[1]";
    std::ofstream(folder / "huge.json") << std::string(engine::maxInputBytes + 1, ' ');

    EXPECT_EQ(engine::ReadOutsideFile(folder / "small.json").value, "[1]");
    EXPECT_EQ(engine::ReadOutsideFile(folder / "huge.json").problem, "larger than 64 MiB");
    // The device has no end and no useful size to ask for, so only counting the bytes while
    // reading can stop this.
    EXPECT_EQ(engine::ReadOutsideFile("/dev/zero").problem, "larger than 64 MiB") << "a file that never ends";
    EXPECT_EQ(engine::ReadOutsideFile(folder / "absent.json").problem, "it cannot be opened");
    EXPECT_EQ(engine::ReadOutsideFile(folder).problem, "it cannot be read");
    std::filesystem::remove_all(folder);
}

TEST(ShownTextTest, EscapesWhatWouldBreakALogLineAndCutsLongTexts) {
    EXPECT_EQ(engine::ShownText("Lake"), "Lake");
    EXPECT_EQ(engine::ShownText("a\nb\tc\\d\"e"), "a\\nb\\tc\\\\d\"e");
    EXPECT_EQ(engine::ShownText(std::string("a\0b\x7F", 4)), "a\\x00b\\x7F");
    // The literal is split because \xBC followed by "de" would be read as one longer hex escape.
    EXPECT_EQ(engine::ShownText("M\xC3\xBC" "de \xE2\x82\xAC"), "M\xC3\xBC" "de \xE2\x82\xAC") << "UTF-8 stays";
    EXPECT_EQ(engine::ShownText("\xFF\xC3(\xED\xA0\x80"), "\\xFF\\xC3(\\xED\\xA0\\x80") << "broken UTF-8 as bytes";
    EXPECT_EQ(engine::ShownText(std::string(1000, 'x')), std::string(120, 'x') + "... (1000 bytes)");
    std::string sixtyEscapes;
    for (int i = 0; i < 60; ++i) sixtyEscapes += "\\n";
    // An escaped newline takes two characters, so 60 of them fill the 120 shown, while the count
    // in brackets is of the original bytes.
    EXPECT_EQ(engine::ShownText(std::string(200, '\n')), sixtyEscapes + "... (200 bytes)") << "escapes count too";
}

TEST(ShownJsonTest, ShowsTheStartOfAnyValueWithoutWalkingAllOfIt) {
    // This JSON type sorts its keys, so "a" comes out first although "b" was written first.
    EXPECT_EQ(engine::ShownJson(nlohmann::json::parse(R"({"b": [1, 2.5, null], "a": "x\ny"})")),
              R"({"a":"x\ny","b":[1,2.5,null]})");
    EXPECT_EQ(engine::ShownJson(nlohmann::json(true)), "true");
    EXPECT_EQ(engine::ShownJson(engine::SaveJson::parse(R"({"k": {"type": "int", "value": 3}})")),
              R"({"k":{"type":"int","value":3}})");

    nlohmann::json deep = nlohmann::json::array();
    // Moving the value into its new outer list avoids copying all inner levels on each turn.
    for (int i = 0; i < 100000; ++i) deep = nlohmann::json::array({std::move(deep)});
    EXPECT_EQ(engine::ShownJson(deep), std::string(80, '[') + "...");

    const std::string shown = engine::ShownJson(nlohmann::json(std::string(50000000, 'z')));
    // 80 characters are shown and "..." adds 3. The opening quote is one of the 80, which leaves
    // 79 letters and puts the first dot at index 80.
    EXPECT_EQ(shown.size(), 83u);
    EXPECT_EQ(shown.front(), '"');
    EXPECT_EQ(shown.find_first_not_of('z', 1), 80u) << "79 letters, then the cut";
    EXPECT_TRUE(shown.ends_with("..."));
}

// A name may have 128 characters but not 129, and an empty one is refused. AssetFile applies the
// same kind of check before joining folder, name and extension, and gives no path for a name that
// climbs out.
TEST(PlainNameTest, OnlyLettersDigitsUnderscoresAndHyphensNameAFile) {
    for (const std::string& name : std::vector<std::string>{"World", "pickUp_Lumsa", "release_OverWater_0", "a-b",
                                                             std::string(128, 'n')})
        EXPECT_TRUE(engine::IsPlainName(name)) << name;
    for (const std::string& name : std::vector<std::string>{"", "../World", "/etc/passwd", "World.json", ".", "a b",
                                                             "a\\b", "W\xC3\xBC", std::string("a\0b", 3),
                                                             std::string(129, 'n')})
        EXPECT_FALSE(engine::IsPlainName(name)) << engine::ShownText(name);

    EXPECT_EQ(engine::AssetFile("/assets/sounds", "pop", ".wav"), std::filesystem::path("/assets/sounds/pop.wav"));
    EXPECT_FALSE(engine::AssetFile("/assets/sounds", "../../secret", ".wav"));
}

}  // namespace
