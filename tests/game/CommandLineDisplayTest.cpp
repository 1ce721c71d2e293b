/*
 * Checks how ParseCommandLine treats --size and --screenshot: the values without them, a good
 * pair, sizes it must refuse, and a missing or empty file name. A result with options set is a
 * success, so the tests assert on options before reading through it. The help text must show both
 * options with the form of their value.
 */
#include <gmock/gmock.h>

#include "game/CommandLine.h"

using ::testing::HasSubstr;

namespace {

TEST(CommandLineDisplayTest, ScreenshotAndSizeDefaults) {
    const CommandLineResult parsed = ParseCommandLine({});
    ASSERT_TRUE(parsed.options);
    EXPECT_EQ(parsed.options->screenshot, "");
    EXPECT_EQ(parsed.options->width, 1920);
    EXPECT_EQ(parsed.options->height, 1080);
}

TEST(CommandLineDisplayTest, ScreenshotAndSizeAreRead) {
    const CommandLineResult parsed = ParseCommandLine({"--size", "1280x720", "--screenshot", "shot.png"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_EQ(parsed.options->screenshot, "shot.png");
    EXPECT_EQ(parsed.options->width, 1280);
    EXPECT_EQ(parsed.options->height, 720);
}

TEST(CommandLineDisplayTest, BadSizesAreRejectedByName) {
    // Each entry breaks the WxH form in its own way: 1280 has no height, 0x720 has a zero side,
    // 1280X720 has a capital X.
    for (const char* bad : {"1280", "x720", "1280x", "0x720", "1280x-5", "12.5x720", "1280X720", "99999x720", " 1280x720", ""}) {
        const CommandLineResult parsed = ParseCommandLine({"--size", bad});
        EXPECT_FALSE(parsed.options) << bad;
        EXPECT_THAT(parsed.error, HasSubstr("--size")) << bad;
    }
}

TEST(CommandLineDisplayTest, ScreenshotNeedsAFileName) {
    EXPECT_FALSE(ParseCommandLine({"--screenshot"}).options);
    EXPECT_FALSE(ParseCommandLine({"--screenshot", ""}).options);
}

TEST(CommandLineDisplayTest, HelpNamesTheNewOptions) {
    EXPECT_THAT(CommandLineHelp(), HasSubstr("--screenshot FILE"));
    EXPECT_THAT(CommandLineHelp(), HasSubstr("--size WxH"));
}

}  // namespace
