/*
 * Puts the store through interrupted writes, blocked paths, damaged files and awkward names, and
 * checks that earlier data survives. Store goes through a temporary file beside the real one and
 * then a rename, so the tests obstruct one step at a time by placing files or folders at those two
 * paths. State on disk is checked with a freshly opened store, because the store under test also
 * remembers what it has parsed.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/storage/SaveFile.h"
#include "platform/storage/SaveStore.h"
#include "tests/platform/storage/SaveTestSpace.h"

namespace engine {
namespace {

using test::CountLog;
using test::ReadFile;
using test::WriteFile;
constexpr SaveSettings device = SaveSettings::Device();
constexpr SaveSettings cache = SaveSettings::Cache();

class SaveStoreSafety : public testing::Test {
protected:
    // Takes the store as a parameter because some tests go on with a second store opened after the
    // damage.
    void StoreSitters(SaveStore& into, int sitters) {
        into.Write("Sitters", sitters, "Bench", cache);
        ASSERT_TRUE(into.Store("Bench"));
    }

    test::SaveTestSpace space;
    SaveStore store = space.OpenStore();
    // Both paths are built from space, so they have to be declared after it.
    const std::filesystem::path benchFile = space.saves / "Bench.json";
    const std::filesystem::path benchTemporary = space.saves / "Bench.json.tmp";
};

TEST_F(SaveStoreSafety, AStoreCutShortLeavesThePreviousFileWhole) {
    StoreSitters(store, 1);
    // A crash halfway through the next store leaves half of its temporary file.
    SaveFile next;
    next.Set("Sitters", 2);
    // Real file text cut in half makes a believable remnant: it starts correctly and simply stops.
    const std::string nextText = next.ToText();
    WriteFile(benchTemporary, nextText.substr(0, nextText.size() / 2));

    SaveStore afterCrash = space.OpenStore();
    EXPECT_EQ(afterCrash.Read<int>("Sitters", "Bench", 0, device), 1);
    EXPECT_EQ(afterCrash.ListFiles(), std::vector<std::string>{"Bench"});
    EXPECT_TRUE(Log::Lines().empty());

    // The leftover temporary file must not block the next store, which uses the same path and
    // leaves nothing there when it succeeds.
    StoreSitters(afterCrash, 3);
    EXPECT_FALSE(std::filesystem::exists(benchTemporary));
    EXPECT_EQ(space.OpenStore().Read<int>("Sitters", "Bench", 0, device), 3);
}

TEST_F(SaveStoreSafety, AStoreThatCannotWriteItsTemporaryFileFailsAndKeepsTheOldFile) {
    StoreSitters(store, 1);
    // A folder at the temporary path cannot be opened as a file for writing, and having something
    // inside keeps it from being removed by a plain single remove.
    std::filesystem::create_directories(benchTemporary / "in the way");
    store.Write("Sitters", 2, "Bench", cache);

    EXPECT_FALSE(store.Store("Bench"));
    EXPECT_EQ(CountLog(Log::Level::Error, "Bench.json.tmp"), 1);
    // After the failure the two views stay apart: the device still reads 1, while the copy keeps
    // the 2, so the store can be tried again.
    EXPECT_EQ(store.Read<int>("Sitters", "Bench", 0, device), 1);
    EXPECT_EQ(store.Read<int>("Sitters", "Bench", 0, cache), 2);
    EXPECT_EQ(space.OpenStore().Read<int>("Sitters", "Bench", 0, device), 1);
    EXPECT_EQ(store.ListFiles(), std::vector<std::string>{"Bench"});
}

TEST_F(SaveStoreSafety, AStoreThatCannotRenameFailsAndLeavesNoTemporaryFile) {
    StoreSitters(store, 1);
    // Something the rename cannot replace now stands where the store expects its file.
    std::filesystem::remove(benchFile);
    // WriteFile creates the parent folders, so Bench.json itself becomes a folder with a file in
    // it, and a file cannot be renamed over that.
    WriteFile(benchFile / "keep.txt", "kept");
    store.Write("Sitters", 2, "Bench", cache);

    EXPECT_FALSE(store.Store("Bench"));
    EXPECT_EQ(CountLog(Log::Level::Error, "Bench.json"), 1);
    // The temporary file was written successfully this time, so the failed rename has to clean it
    // up.
    EXPECT_FALSE(std::filesystem::exists(benchTemporary));
    EXPECT_EQ(ReadFile(benchFile / "keep.txt"), "kept");
    EXPECT_EQ(store.Read<int>("Sitters", "Bench", 0, device), 1) << "what the device held is still what it reads";
}

struct DamageCase {
    const char* name;
    const char* text;
};

// The fixture is a plain Test, so the parameter is added through WithParamInterface and the
// non-parameterised tests can keep using the same base.
class DamagedSaveFile : public SaveStoreSafety, public testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedSaveFile, IsReportedOnceReadsAsAbsentAndIsKeptAside) {
    WriteFile(benchFile, GetParam().text);
    SaveStore reopened = space.OpenStore();

    EXPECT_TRUE(reopened.ListFiles().empty());
    EXPECT_FALSE(reopened.FileExists("Bench", device));
    EXPECT_EQ(reopened.Read<Vector3>("Bench_position", "Bench", Vector3{7, 7, 7}, device), (Vector3{7, 7, 7}));
    EXPECT_FALSE(reopened.KeyExists("Bench_position", "Bench", device));
    EXPECT_FALSE(reopened.CopyIntoMemory("Bench"));
    // By now the file has been moved aside, so a second store finds nothing to complain about and
    // the warning count below stays at 1.
    EXPECT_FALSE(space.OpenStore().FileExists("Bench", device));

    EXPECT_EQ(CountLog(Log::Level::Warning), 1);
    EXPECT_EQ(CountLog(Log::Level::Warning, "'Bench'"), 1);
    EXPECT_FALSE(std::filesystem::exists(benchFile));
    // The damaged text must survive byte for byte under its new name.
    EXPECT_EQ(ReadFile(space.saves / "Bench.json.damaged"), GetParam().text);
}

// NotJson, CutShort and Empty fail as JSON. The others are valid JSON of the wrong form: a list at
// the top, a type name the store does not know, and a vector3 with two numbers instead of three.
const DamageCase damageCases[] = {
    {"NotJson", "Sitters = 2"},
    {"CutShort", R"({"Bench_position": {"type": "vector3", "val)"},
    {"NotAnObject", "[1, 2, 3]"},
    {"UnknownType", R"({"Bench_position": {"type": "vector4", "value": [1, 2, 0, 0]}})"},
    {"WrongShape", R"({"Bench_position": {"type": "vector3", "value": [1, 2]}})"},
    {"Empty", ""},
};
INSTANTIATE_TEST_SUITE_P(Contents, DamagedSaveFile, testing::ValuesIn(damageCases),
                         [](const auto& info) { return std::string(info.param.name); });

// An earlier damaged copy keeps its name and content, and the new one gets a number added:
// .damaged is taken, so it becomes .damaged.1.
TEST_F(SaveStoreSafety, ADamagedFileIsKeptBesideEarlierDamagedCopies) {
    WriteFile(space.saves / "Bench.json.damaged", "first damage");
    WriteFile(benchFile, "second damage");

    EXPECT_FALSE(space.OpenStore().FileExists("Bench", device));
    EXPECT_EQ(ReadFile(space.saves / "Bench.json.damaged"), "first damage");
    EXPECT_EQ(ReadFile(space.saves / "Bench.json.damaged.1"), "second damage");
}

TEST_F(SaveStoreSafety, ADamagedFileIsNeitherOverwrittenNorDeleted) {
    const struct {
        const char* file;
        // Each action returns true when the store behaves as expected: storing over the damaged
        // file succeeds, while deleting it reports false. In both cases the damaged text has to be
        // set aside first.
        bool (*act)(SaveStore&, const char* file);
    } actions[] = {
        {"Stored", [](SaveStore& s, const char* file) { s.Write("Sitters", 2, file, cache); return s.Store(file); }},
        {"Deleted", [](SaveStore& s, const char* file) { return !s.Delete(file, device); }},
    };
    for (const auto& [file, act] : actions) {
        SCOPED_TRACE(file);
        WriteFile(space.saves / (std::string(file) + ".json"), "damaged");
        SaveStore reopened = space.OpenStore();

        EXPECT_TRUE(act(reopened, file));
        EXPECT_EQ(ReadFile(space.saves / (std::string(file) + ".json.damaged")), "damaged");
    }
}

TEST_F(SaveStoreSafety, HostileNamesStayInsideTheSaveFolder) {
    // The last name is given its length of 8 explicitly; without it the string would end at the
    // embedded zero and be just "nul".
    std::vector<std::string> names{"../../etc/passwd", "/abs", "a\\b",         "..",   ".",  ".hidden",
                                   "C:\\Windows",      "~",    "line\nbreak", "\x01", "%41", std::string("nul\0name", 8)};
    // Each name stores its own index, so two names that ended up in one file would show as a wrong
    // number when read back.
    for (std::size_t i = 0; i < names.size(); ++i) {
        store.Write("Index", static_cast<int>(i), names[i], cache);
        ASSERT_TRUE(store.Store(names[i])) << names[i];
    }

    SaveStore reopened = space.OpenStore();
    std::vector<std::string> sorted = names;
    std::sort(sorted.begin(), sorted.end());
    // ListFiles must give back the exact original names, in std::string order, from a store that
    // has only the folder to go by.
    EXPECT_EQ(reopened.ListFiles(), sorted);
    for (std::size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(reopened.Read<int>("Index", names[i], -1, device), static_cast<int>(i)) << names[i];

    // Walks everything under the test's root: apart from the saves folder and the preferences
    // folder, only regular files directly inside saves are allowed, so no name may create a
    // subfolder.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(space.root)) {
        const bool isFolder = entry.path() == space.saves || entry.path() == space.preferences.parent_path();
        EXPECT_TRUE(isFolder || (entry.is_regular_file() && entry.path().parent_path() == space.saves))
            << entry.path();
    }
    EXPECT_FALSE(std::filesystem::exists(space.root.parent_path() / "etc" / "passwd.json"));
    EXPECT_FALSE(std::filesystem::exists("/abs.json"));

    // Deleting by the listed names and ending with an empty folder shows that each name leads back
    // to its own file.
    for (const std::string& name : reopened.ListFiles()) EXPECT_TRUE(reopened.Delete(name, device)) << name;
    EXPECT_TRUE(std::filesystem::is_empty(space.saves));
}

// The copy accepts both names, and only Store refuses them. The empty name is reported with the
// same "too long" message as the one of 300 characters.
TEST_F(SaveStoreSafety, NamesTooLongOrEmptyForTheDeviceStayInMemory) {
    for (const std::string& name : {std::string(), std::string(300, 'x')}) {
        SCOPED_TRACE(name.size());
        Log::Clear();
        store.Write("Sitters", 2, name, cache);

        EXPECT_EQ(store.Read<int>("Sitters", name, 0, cache), 2);
        EXPECT_FALSE(store.Store(name));
        EXPECT_EQ(CountLog(Log::Level::Error, "too long"), 1);
        EXPECT_FALSE(store.FileExists(name, device));
    }
    // Neither refused store may leave anything behind, not even a temporary file.
    EXPECT_TRUE(std::filesystem::is_empty(space.saves));
}

}  // namespace
}  // namespace engine
