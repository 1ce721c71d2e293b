// Hostile and unlucky input given to the real game binary: damaged save and preferences files,
// scene names that try to leave the scene folder, broken scripts. Every case must end in one clear
// message and an exit of the game's own, within the time limit, and leave the other files alone.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "tests/game/BinaryRun.h"
#include "tests/support/HostileText.h"

using ::testing::HasSubstr;
using ::testing::Not;

namespace {

// The search resumes one byte after the start of each match, so overlapping matches count too:
// "aa" is found twice in "aaa". A fragment that does not occur gives 0.
std::size_t Occurrences(const std::string& text, const std::string& fragment) {
    std::size_t count = 0;
    for (auto at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1)) ++count;
    return count;
}

// An ofstream creates a file but not its folders, so the parent is made first. Binary mode keeps
// the bytes as given, which matters for the inputs with NUL bytes and invalid UTF-8. A file
// already there is overwritten.
void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

// A save file's text that does not read, and what the warning must say about it.
struct DamagedFile {
    // Becomes the last part of the test's name, so it must be unique in the table and hold just
    // letters, digits and underscores.
    std::string name;
    std::string text;  // before test::Expanded; empty: a folder takes the file's place
    // A fragment the warning must contain, not its full text.
    std::string problem;
};

// GoogleTest finds this by the argument's type and prints the short label for a parameter instead
// of dumping its fields, which hold raw bytes.
void PrintTo(const DamagedFile& c, std::ostream* out) { *out << c.name; }

// Brackets that open and close in balance: Nested(2) is "[[]]". The text is valid JSON, so it can
// only be refused for its depth.
std::string Nested(int levels) { return std::string(levels, '[') + std::string(levels, ']'); }

// The NUL bytes are added as a std::string of a given length, because a plain literal would end at
// its first NUL when converted. DEEP, HUGE and LONG are placeholders that test::Expanded replaces
// before the file is written.
const DamagedFile kDamagedFiles[] = {
    {"DeepNesting", R"({"k": {"type": "text", "value": DEEP}})", "nested deeper than 256 levels"},
    {"Huge", R"({"k": {"type": "text", "value": "HUGE"}})", "larger than 64 MiB"},
    {"WrongType", R"({"Holder_position": {"type": "vector3", "value": "left"}})", "'Holder_position' has no valid type"},
    {"NotAnObject", "[1, 2, 3]", "not a JSON object of keys"},
    {"InvalidUtf8", "{\"k\": {\"type\": \"text\", \"value\": \"\xFF\xFE\"}}", "not valid JSON (at byte"},
    {"NulBytes", R"({"k": {"type": "flag", "value": true}})" + std::string(2, '\0') + "rest", "not valid JSON (at byte"},
    {"FolderInItsPlace", "", "it is not a regular file"},
    {"LongKey", R"({"LONG": 5})", "(1048576 bytes)"},
};

const std::string kValidSave = R"({"Bench_position": {"type": "vector3", "value": [1.5, 2.0, 0.0]}})";
const std::string kValidPreferences = R"({"introSeen": {"type": "flag", "value": true}})";

// A damaged file in the data folder; the game starts twice on it.
class DamagedFileTest : public test::BinaryRunTest, public ::testing::WithParamInterface<DamagedFile> {
protected:
    // Puts the damaged file in place and good files everywhere else.
    void Prepare(const std::filesystem::path& damaged) {
        // Good files are written to all three places first, including the one about to be damaged.
        // Whichever path the test chose, the other two then stand beside it as witnesses that must
        // not change.
        WriteFile(dataFolder() / "saves" / "DefaultSaveFile.json", kValidSave);
        WriteFile(dataFolder() / "saves" / "Bench.json", kValidSave);
        WriteFile(dataFolder() / "preferences.json", kValidPreferences);
        // The good file has to go first: create_directories cannot make a folder where a regular
        // file stands.
        std::filesystem::remove(damaged);
        // The folder gets a child so that it is not empty; std::filesystem::remove would delete an
        // empty folder just like a file, but fails on one with content.
        if (text.empty())
            std::filesystem::create_directories(damaged / "inside");
        else
            WriteFile(damaged, text);
        // Taken after the damage is in place and before the game first runs, so it is the state
        // that StartTwice compares with.
        others = test::FilesBelow(dataFolder());
        others.erase(std::filesystem::relative(damaged, dataFolder()).string());
        // Drops whatever is listed below the damaged path as well, such as
        // saves/DefaultSaveFile.json/inside in the folder case. erase returns the next iterator
        // because the erased one is no longer valid.
        for (auto it = others.begin(); it != others.end();)
            it = it->first.starts_with(std::filesystem::relative(damaged, dataFolder()).string()) ? others.erase(it)
                                                                                                    : std::next(it);
    }

    // Runs the scene twice: the first run warns once and sets the file aside, the second finds it gone.
    void StartTwice(const std::string& scene, const std::filesystem::path& damaged, const std::string& shownName) {
        // Both runs take the same arguments and the same save folder, so a difference between them
        // comes from what the first run left on disk.
        const std::vector<std::string> args{"--headless", "--scene", scene, "--save-dir", dataFolder().string(),
                                            "--frames", "5"};
        const test::Outcome first = Run(args);
        // The exit code itself is left open here; the second run must merely end with the same
        // one. Output put into failure messages is cut to 2000 characters, since a faulty run
        // could echo a huge file.
        EXPECT_NE(first.exitCode, -1) << "crashed or hung";
        EXPECT_EQ(Occurrences(first.err, "is damaged"), 1u) << first.err.substr(0, 2000);
        EXPECT_THAT(first.err, HasSubstr("Save file '" + shownName + "'"));
        EXPECT_THAT(first.err, HasSubstr(GetParam().problem));
        EXPECT_THAT(first.err, HasSubstr("kept aside as " + damaged.filename().string() + ".damaged"));
        EXPECT_LT(first.err.size(), 4096u) << "the message shows the file, never the whole of it";
        // Gone, or a fresh file the game wrote in its place (the menu stores its first preference).
        EXPECT_FALSE(std::filesystem::is_directory(damaged));
        // In the folder case text is empty and there are no former bytes to compare, so this check
        // and the one on the kept copy are left out.
        if (!text.empty()) {
            EXPECT_NE(test::ReadAll(damaged), text);
        }
        // The += operator appends to the file name without a separator, giving
        // preferences.json.damaged; the / operator would name a child of the damaged path instead.
        const auto keptAside = std::filesystem::path(damaged) += ".damaged";
        if (!text.empty()) {
            EXPECT_EQ(test::ReadAll(keptAside), text) << "kept for recovery";
        }

        const test::Outcome second = Run(args);
        EXPECT_EQ(second.exitCode, first.exitCode);
        EXPECT_THAT(second.err, Not(HasSubstr("is damaged")));

        // Not const, because operator[] is used below. That operator also inserts a missing name,
        // so contains has to be asked first. Files that are new since the snapshot are allowed;
        // the loop asks only about the old ones.
        auto now = test::FilesBelow(dataFolder());
        for (const auto& [name, bytes] : others) {
            EXPECT_TRUE(now.contains(name)) << name;
            // Compared inside EXPECT_TRUE, so a mismatch reports the name alone and does not print
            // both files' bytes.
            EXPECT_TRUE(now[name] == bytes) << name << " changed";
        }
    }

    // GoogleTest sets the parameter before it constructs the fixture, so GetParam() may be used in
    // this initializer. The expanded bytes are kept because StartTwice compares the file set aside
    // with exactly what Prepare wrote.
    const std::string text = test::Expanded(GetParam().text);
    // Relative file name to content, filled by Prepare. StartTwice must come after it: with an
    // empty map its final loop would check nothing.
    std::map<std::string, std::string> others;
};

TEST_P(DamagedFileTest, InTheWorldFileIsSetAsideAndTheWorldStartsFresh) {
    const auto damaged = dataFolder() / "saves" / "DefaultSaveFile.json";
    Prepare(damaged);
    StartTwice("World", damaged, "DefaultSaveFile");
}

TEST_P(DamagedFileTest, InThePreferencesIsSetAsideAndTheBootSceneStarts) {
    const auto damaged = dataFolder() / "preferences.json";
    Prepare(damaged);
    StartTwice("Preload", damaged, "preferences");
}

// Eight rows and two TEST_P bodies make sixteen tests, each with its own fixture.
INSTANTIATE_TEST_SUITE_P(Files, DamagedFileTest, ::testing::ValuesIn(kDamagedFiles),
                         [](const auto& info) { return info.param.name; });

using DamagedWorldTest = test::BinaryRunTest;

TEST_F(DamagedWorldTest, PlaysOnAfterItsFileWasDamagedAndShowsItself) {
    // 100000 levels are far beyond the 256 named in the warning. Unlike the parameterized cases,
    // this one demands exit code 0 and sends input to the world after the damage was met.
    WriteFile(dataFolder() / "saves" / "DefaultSaveFile.json", R"({"k": )" + Nested(100000) + "}");
    const auto picture = folder / "world.png";
    const auto dump = folder / "dump.json";
    const std::string script = R"([{"frames": 10}, {"drag": {"from": [960, 540], "to": [400, 540], "seconds": 0.5}},
        {"tap": [960, 300]}, {"frames": 5}, {"screenshot": ")" + picture.string() + R"("}, {"dump": ")" +
                               dump.string() + R"("}])";
    const test::Outcome run = Run({"--headless", "--scene", "World", "--save-dir", dataFolder().string(), "--size",
                                   "480x270", "--script", WriteScript(script)});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // Counts warnings of every kind, so a second complaint caused by the fresh start would fail
    // the test too.
    EXPECT_EQ(Occurrences(run.err, "warning: "), 1u) << run.err;
    EXPECT_THAT(run.err, HasSubstr("nested deeper than 256 levels"));
    EXPECT_THAT(test::ReadAll(dump), HasSubstr(R"("scenes": [)")) << "the script ran to its end";
    EXPECT_THAT(test::ReadAll(dump), HasSubstr(R"("World")"));
    // The first byte of the PNG signature is not a letter; the three after it spell the format's
    // name.
    EXPECT_EQ(test::ReadAll(picture).substr(1, 3), "PNG");
}

// ---- scene names ----

struct BadSceneName {
    std::string label;
    // A leading @ is replaced by the test folder when the test runs, as that path is not known
    // when the table is built. For the same reason such a row leaves its shown text empty.
    std::string name;
    std::string shown;  // how the message shows it
};

void PrintTo(const BadSceneName& c, std::ostream* out) { *out << c.label; }

class SceneNameTest : public test::BinaryRunTest, public ::testing::WithParamInterface<BadSceneName> {};

TEST_P(SceneNameTest, IsNotFoundAndReadsNoFile) {
    // A scene file outside the scene folder, which a name must never reach.
    WriteFile(folder / "Outside.json", R"({"objects": [{"name": "Outside"}]})");
    WriteFile(dataFolder() / "saves" / "Bench.json", kValidSave);
    const auto before = test::FilesBelow(dataFolder());
    std::string name = GetParam().name;
    // "@Outside" becomes the path of the file written above, without its .json extension. The
    // target really exists, so a loader that followed the path would find a scene there.
    if (name.starts_with("@")) name = (folder / name.substr(1)).string();  // an absolute path into the test folder

    const test::Outcome run = Run({"--headless", "--scene", name, "--save-dir", dataFolder().string(), "--frames", "3"});
    EXPECT_EQ(run.exitCode, 1) << run.err;
    const std::string shown = GetParam().name.starts_with("@") ? name : GetParam().shown;
    EXPECT_THAT(run.err, HasSubstr("Scene not found: " + shown));
    // An unescaped line break in the name would raise this count to 2 and let "World\nerror: fake"
    // pass for a second message.
    EXPECT_EQ(Occurrences(run.err, "\n"), 1u) << "one line: " << run.err;
    // Equality of the whole maps also rules out new files, which is stricter than the check in
    // DamagedFileTest.
    EXPECT_EQ(test::FilesBelow(dataFolder()), before);
}

// Long names are shown by their first 120 bytes and their full length, so 129 letters read as 120
// of them and "... (129 bytes)". Control and invalid bytes must appear as escapes: the doubled
// backslashes in the expected text stand for one visible backslash.
INSTANTIATE_TEST_SUITE_P(
    Names, SceneNameTest,
    ::testing::Values(BadSceneName{"AbsolutePath", "@Outside", ""},
                      BadSceneName{"ClimbsOut", "../settings/physics_layers", "../settings/physics_layers"},
                      BadSceneName{"ClimbsIntoTheTests", "../../tests/fuzz/corpus/scene_fuzz/seed-World",
                                   "../../tests/fuzz/corpus/scene_fuzz/seed-World"},
                      BadSceneName{"WithItsExtension", "World.json", "World.json"},
                      BadSceneName{"Dot", ".", "."},
                      BadSceneName{"TooLongForTheFileSystem", std::string(5000, 'W'),
                                   std::string(120, 'W') + "... (5000 bytes)"},
                      BadSceneName{"LongerThanAName", std::string(129, 'W'), std::string(120, 'W') + "... (129 bytes)"},
                      BadSceneName{"ControlCharacters", "World\nerror: fake", "World\\nerror: fake"},
                      BadSceneName{"InvalidUtf8", "Wor\xFFld", "Wor\\xFFld"},
                      BadSceneName{"Space", "World ", "World "}),
    [](const auto& info) { return info.param.label; });

// ---- scripts ----

struct BadScript {
    std::string label;
    std::string text;  // before test::Expanded; DUMP stands for the dump file of the first step
    // A fragment of the one error line. Where it names step 2, it relies on the good step that
    // kDumpFirst puts in front.
    std::string message;
};

void PrintTo(const BadScript& c, std::ostream* out) { *out << c.label; }

class BadScriptBinaryTest : public test::BinaryRunTest, public ::testing::WithParamInterface<BadScript> {};

TEST_P(BadScriptBinaryTest, FailsBeforeTheFirstStepWithOneMessage) {
    WriteFile(dataFolder() / "saves" / "Bench.json", kValidSave);
    const auto before = test::FilesBelow(dataFolder());
    const auto dump = folder / "dump.json";
    std::string text = test::Expanded(GetParam().text);
    // Done after the expansion, so the inserted path is not itself searched for placeholders. Only
    // the first DUMP is replaced, which is the one in the opening step.
    if (const auto at = text.find("DUMP"); at != std::string::npos) text.replace(at, 4, dump.string());

    const test::Outcome run = Run(HeadlessWith("World", WriteScript(text)));
    EXPECT_EQ(run.exitCode, 1) << run.err.substr(0, 2000);
    EXPECT_THAT(run.err, HasSubstr(GetParam().message));
    EXPECT_EQ(Occurrences(run.err, "error: "), 1u) << run.err.substr(0, 2000);
    EXPECT_LT(run.err.size(), 1024u) << "the message shows the step, never the whole of it";
    // The first step is valid and would have created this file. Its absence shows that the whole
    // script is checked before any step runs.
    EXPECT_FALSE(std::filesystem::exists(dump)) << "the good steps before the bad one never ran";
    EXPECT_EQ(test::FilesBelow(dataFolder()), before);
}

// Leaves the JSON array open, so each row must add its bad step and the closing bracket. Steps are
// counted from 1, which makes the bad one step 2.
const std::string kDumpFirst = R"([{"dump": "DUMP"}, )";

// DeepStep has 200 levels inside an object inside the array, 202 in all. That stays under the
// limit of 256, so the step is refused for its unknown name and not for its depth. Messages list
// keys alphabetically, not as written: "tap" then "finger" comes back with "finger" first. Two
// billion still fits a 32-bit int, so that row tests the range and not an overflow, while 1e300 is
// beyond the largest float.
INSTANTIATE_TEST_SUITE_P(
    Scripts, BadScriptBinaryTest,
    ::testing::Values(
        BadScript{"DeepNesting", kDumpFirst + R"({"wait": DEEP}])", "nested deeper than 256 levels"},
        BadScript{"DeepStep", kDumpFirst + R"({"hop": )" + Nested(200) + "}]", "Unknown script step 2"},
        BadScript{"Huge", kDumpFirst + R"({"dump": "HUGE"}])", "larger than 64 MiB"},
        BadScript{"FractionalFinger", kDumpFirst + R"({"tap": [10, 10], "finger": 1.5}])",
                  R"(step 2 ({"finger":1.5,"tap":[10,10]}) is malformed: "finger" must be a whole number)"},
        BadScript{"NegativeFinger", kDumpFirst + R"({"up": true, "finger": -1}])", R"("finger" must be a whole number)"},
        BadScript{"SecondsAsText", kDumpFirst + R"({"move": [5, 5], "seconds": "two"}])", R"("seconds" must be a number)"},
        BadScript{"TwoSteps", kDumpFirst + R"({"wait": 1, "frames": 3}])", R"(holds two steps, "frames" and "wait")"},
        BadScript{"UnknownKey", kDumpFirst + R"({"tap": [1, 1], "fingers": 2}])", R"(unknown key "fingers" for a "tap")"},
        BadScript{"UnknownKeyInADrag", kDumpFirst + R"({"drag": {"from": [0, 0], "to": [1, 1], "speed": 3}}])",
                  R"(step 2)"},
        BadScript{"CenturiesOfWaiting", kDumpFirst + R"({"wait": 1e300}])", "from 0 to 3600"},
        BadScript{"BillionsOfFrames", kDumpFirst + R"({"frames": 2000000000}])", "from 0 to 108000"},
        BadScript{"PointBeyondFloats", kDumpFirst + R"({"tap": [1e300, 0]}])", R"("tap" must be a point)"},
        BadScript{"InvalidUtf8", kDumpFirst + "{\"dump\": \"\xFF\"}]", "not valid JSON (at byte"},
        BadScript{"NulByte", kDumpFirst + R"({"frames": 1})" + std::string(1, '\0') + "]", "not valid JSON (at byte"},
        BadScript{"LongKey", kDumpFirst + R"({"LONG": 1}])", "Unknown script step 2"}),
    [](const auto& info) { return info.param.label; });

// A TEST_F on a parameterized fixture runs once and has no parameter, so GetParam() must not be
// called here. The script itself is valid; the failure comes while it runs, because the folders
// no/such are never created.
TEST_F(BadScriptBinaryTest, AScreenshotThatCannotBeWrittenFailsTheRunThere) {
    const auto dump = folder / "dump.json";
    const std::string script = R"([{"screenshot": ")" + (folder / "no" / "such" / "shot.png").string() +
                               R"("}, {"dump": ")" + dump.string() + R"("}])";
    const test::Outcome run = Run({"--headless", "--scene", "World", "--save-dir", dataFolder().string(), "--size",
                                   "96x54", "--script", WriteScript(script)});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.err, HasSubstr("Screenshot could not be written"));
    EXPECT_FALSE(std::filesystem::exists(dump)) << "the run stops at the failed step";
}

}  // namespace
