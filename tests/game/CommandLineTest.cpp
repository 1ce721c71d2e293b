/*
 * Drives ParseCommandLine with argument lists and checks either the filled options or the error
 * text. Single tests cover the defaults, all options at once and the help text. Two parameterised
 * suites run tables of rows: one for the limits of the numeric options, one for input that must be
 * refused. A new option needs a line in the defaults, in the combined test and in the help list.
 */
#include <gmock/gmock.h>

#include <cstdint>
#include <limits>

#include "game/CommandLine.h"

using ::testing::HasSubstr;

namespace {

using Args = std::vector<std::string>;

TEST(CommandLineTest, NoArgumentsGiveTheDefaults) {
    const CommandLineResult parsed = ParseCommandLine({});
    ASSERT_TRUE(parsed.options) << parsed.error;
    const CommandLine& o = *parsed.options;
    EXPECT_FALSE(o.headless);
    EXPECT_FALSE(o.help);
    EXPECT_FALSE(o.editor);
    EXPECT_EQ(o.scene, "Preload");
    EXPECT_EQ(o.saveDir, "");
    EXPECT_EQ(o.script, "");
    // No --frames gives nullopt, which must stay distinct from --frames 0: the number table below
    // expects a real 0 for that.
    EXPECT_EQ(o.frames, std::nullopt);
    EXPECT_EQ(o.language, "");
    EXPECT_EQ(o.seed, 0u);
}

TEST(CommandLineTest, EveryOptionTogetherInAnyOrder) {
    // Flags and options with values are mixed, so a flag that swallowed the next word, or an
    // option that left its value behind, would show up as a wrong field or an unknown argument.
    const CommandLineResult parsed =
        ParseCommandLine({"--seed", "42", "--headless", "--scene", "Lake", "--save-dir", "/tmp/kids", "--editor",
                          "--script", "walk.json", "--frames", "120", "--language", "German", "--help"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    const CommandLine& o = *parsed.options;
    EXPECT_TRUE(o.headless);
    EXPECT_TRUE(o.help);
    EXPECT_TRUE(o.editor);
    EXPECT_EQ(o.scene, "Lake");
    EXPECT_EQ(o.saveDir, "/tmp/kids");
    EXPECT_EQ(o.script, "walk.json");
    EXPECT_EQ(o.frames, 120);
    EXPECT_EQ(o.language, "German");
    EXPECT_EQ(o.seed, 42u);
}

// What one row expects. Both numbers are checked in every row, so a row that sets one also proves
// that the other keeps its default.
struct NumberCase {
    Args args;
    std::optional<int> frames;
    std::uint64_t seed;
};

class CommandLineNumberTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(CommandLineNumberTest, ReadsTheWholeRange) {
    const CommandLineResult parsed = ParseCommandLine(GetParam().args);
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_EQ(parsed.options->frames, GetParam().frames);
    EXPECT_EQ(parsed.options->seed, GetParam().seed);
}

// The largest values are 2147483647 for an int and 18446744073709551615 for 64 unsigned bits. The
// error table below holds the number just above each.
INSTANTIATE_TEST_SUITE_P(
    Numbers, CommandLineNumberTest,
    ::testing::Values(NumberCase{{"--frames", "0"}, 0, 0},
                      NumberCase{{"--frames", "2147483647"}, std::numeric_limits<int>::max(), 0},
                      NumberCase{{"--seed", "0"}, std::nullopt, 0},
                      NumberCase{{"--seed", "18446744073709551615"}, std::nullopt,
                                 std::numeric_limits<std::uint64_t>::max()}));

struct ErrorCase {
    Args args;
    std::string error;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ErrorCase. A failing row then prints its arguments.
void PrintTo(const ErrorCase& c, std::ostream* out) { *out << ::testing::PrintToString(c.args); }

class CommandLineErrorTest : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(CommandLineErrorTest, IsRefusedWithAMessageNamingTheArgument) {
    const CommandLineResult parsed = ParseCommandLine(GetParam().args);
    EXPECT_FALSE(parsed.options);
    EXPECT_THAT(parsed.error, HasSubstr(GetParam().error));
}

// The text is matched as a substring, so a row with an empty value gives just the message up to
// the option's name. A C conversion such as strtoull would read 12 from 12abc and wrap -1 to the
// largest seed; here both must be errors.
INSTANTIATE_TEST_SUITE_P(
    Errors, CommandLineErrorTest,
    ::testing::Values(ErrorCase{{"--scene"}, "--scene needs a value"},
                      ErrorCase{{"--headless", "--save-dir"}, "--save-dir needs a value"},
                      ErrorCase{{"--script"}, "--script needs a value"},
                      ErrorCase{{"--frames"}, "--frames needs a value"},
                      ErrorCase{{"--language"}, "--language needs a value"},
                      ErrorCase{{"--seed"}, "--seed needs a value"},
                      ErrorCase{{"--scene", ""}, "bad value for --scene"},
                      ErrorCase{{"--bogus"}, "unknown argument: --bogus"},
                      ErrorCase{{"Lake"}, "unknown argument: Lake"},
                      ErrorCase{{"--help", "-h"}, "unknown argument: -h"},
                      ErrorCase{{"--frames", "ten"}, "bad value for --frames: ten"},
                      ErrorCase{{"--frames", "-1"}, "bad value for --frames: -1"},
                      ErrorCase{{"--frames", "1.5"}, "bad value for --frames: 1.5"},
                      ErrorCase{{"--frames", "12abc"}, "bad value for --frames: 12abc"},
                      ErrorCase{{"--frames", ""}, "bad value for --frames"},
                      ErrorCase{{"--frames", "2147483648"}, "bad value for --frames: 2147483648"},
                      ErrorCase{{"--frames", "99999999999"}, "bad value for --frames: 99999999999"},
                      ErrorCase{{"--seed", "-1"}, "bad value for --seed: -1"},
                      ErrorCase{{"--seed", "18446744073709551616"}, "bad value for --seed: 18446744073709551616"},
                      ErrorCase{{"--seed", "0x10"}, "bad value for --seed: 0x10"}));

TEST(CommandLineTest, HelpNamesEveryOption) {
    const std::string help = CommandLineHelp();
    for (const char* option :
         {"--headless", "--scene", "--save-dir", "--script", "--frames", "--language", "--editor", "--seed", "--help"})
        EXPECT_THAT(help, HasSubstr(option));
}

}  // namespace
