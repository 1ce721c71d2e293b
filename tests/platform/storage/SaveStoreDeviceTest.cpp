/*
 * Follows save data between a file's in-memory copy and its file in the save folder. Values are
 * written with the cache settings, reach the disk through Store, and are read back with the device
 * settings, often by a second store opened on the same folder so that the first store's memory
 * cannot supply the answer. Each test gets its own folder and an emptied log from the space, which
 * is why exact folder contents and log counts can be checked.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/storage/SaveStore.h"
#include "tests/platform/storage/SameBits.h"
#include "tests/platform/storage/SaveTestSpace.h"

namespace engine {
namespace {

using test::CountLog;
constexpr SaveSettings device = SaveSettings::Device();
constexpr SaveSettings cache = SaveSettings::Cache();

class SaveStoreDevice : public testing::Test {
protected:
    // Writes the keys into the file's in-memory copy and stores it.
    void StoreFile(std::string_view file, std::initializer_list<std::pair<const char*, int>> keys) {
        for (const auto& [key, value] : keys) store.Write(key, value, file, cache);
        // A failed ASSERT returns from this helper only; the calling test records the failure but
        // carries on with its next line.
        ASSERT_TRUE(store.Store(file));
    }

    // Must stay declared before the store: members are built in order, so the space is complete
    // when OpenStore runs, and destroyed in reverse, so the store is gone before its folder is
    // removed.
    test::SaveTestSpace space;
    SaveStore store = space.OpenStore();
};

TEST_F(SaveStoreDevice, EveryTypeKeepsItsExactValueThroughANewStore) {
    // Values that a careless text conversion would change: 0.1f has no exact binary form, 1e-7f
    // needs an exponent or many decimals, and -0.0f loses its sign if written as 0.
    const float awkward[] = {0.1f, 1e-7f, 123456.789f, -0.0f};
    const struct {
        const char* key;
        SaveValue value;
    } values[] = {
        {"Lamp_on", true},
        {"Lamp_on_too", false},
        {"Apples", -2147483647 - 1},
        {"Name", std::string("Tuft \xC3\xBC \"quoted\" \\ \n end")},
        {"Position", Vector3{awkward[0], awkward[1], awkward[2]}},
        {"Tint", Color{awkward[3], std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::max(), 0.5f}},
        {"Friends", std::vector<std::string>{"Moss", "", "Pip"}},
        {"Counts", std::vector<int>{0, -1, 2147483647}},
        {"Path", std::vector<Vector2>{{awkward[0], awkward[3]}, {awkward[2], awkward[1]}}},
        {"Stones", std::vector<Vector3>{{awkward[3], awkward[3], awkward[0]}, {1, 2, 3}}},
    };
    // The visit unpacks the variant, so Write is called with the concrete type of each row and not
    // with SaveValue.
    for (const auto& [key, value] : values)
        std::visit([&](const auto& typed) { store.Write(key, typed, "World", cache); }, value);
    ASSERT_TRUE(store.Store("World"));

    const SaveStore reopened = space.OpenStore();
    for (const auto& [key, value] : values) {
        const SaveValue read = std::visit(
            [&](const auto& typed) -> SaveValue {
                using Type = std::decay_t<decltype(typed)>;
                // The fallback is the type's empty value, so if Apples were lost it would read as
                // 0 and not as -2147483648, and the comparison would fail.
                return reopened.Read<Type>(key, "World", Type{}, device);
            },
            value);
        // Comparing bits matters for the floats: -0.0f == 0.0f is true, so a plain comparison
        // would miss a lost sign.
        EXPECT_TRUE(test::SameBits(read, value)) << key;
    }
    EXPECT_EQ(Log::Lines().size(), 0u);
}

// An empty list is a stored value of its own. The non-empty fallbacks tell the two cases apart:
// No_ints must read as {} although {7} is offered, while Absent_ints must read as {7}.
TEST_F(SaveStoreDevice, AnEmptyListIsKeptApartFromAnAbsentOne) {
    store.Write("No_ints", std::vector<int>{}, "Bag", cache);
    store.Write("No_stones", std::vector<Vector3>{}, "Bag", cache);
    ASSERT_TRUE(store.Store("Bag"));

    const SaveStore reopened = space.OpenStore();
    EXPECT_TRUE(reopened.KeyExists("No_ints", "Bag", device));
    EXPECT_TRUE(reopened.KeyExists("No_stones", "Bag", device));
    EXPECT_EQ(reopened.Read<std::vector<int>>("No_ints", "Bag", {7}, device), std::vector<int>{});
    EXPECT_EQ(reopened.Read<std::vector<Vector3>>("No_stones", "Bag", {{1, 1, 1}}, device).size(), 0u);
    EXPECT_FALSE(reopened.KeyExists("Absent_ints", "Bag", device));
    EXPECT_EQ(reopened.Read<std::vector<int>>("Absent_ints", "Bag", {7}, device), std::vector<int>{7});
}

TEST_F(SaveStoreDevice, OperationsWithoutAFileNameUseTheDefaultFile) {
    store.Write("Volume", 3, cache);
    store.Write("Voice", "Tuft", cache);
    EXPECT_TRUE(store.FileExists(SaveStore::DefaultFile, cache));
    // Without a name the question is about the default file, which so far exists only in memory.
    EXPECT_FALSE(store.FileExists(device));

    ASSERT_TRUE(store.Store());
    EXPECT_TRUE(std::filesystem::exists(space.saves / "DefaultSaveFile.json"));
    EXPECT_EQ(store.ListFiles(), std::vector<std::string>{"DefaultSaveFile"});
    EXPECT_TRUE(store.FileExists(device));
    EXPECT_TRUE(store.KeyExists("Volume", device));
    // The three forms must agree on 3: file and fallback given, fallback only, and neither.
    EXPECT_EQ(store.Read<int>("Volume", SaveStore::DefaultFile, 0, device), 3);
    EXPECT_EQ(store.Read<int>("Volume", 0, device), 3);
    EXPECT_EQ(store.Read<int>("Volume", device), 3);
    EXPECT_EQ(store.Read<std::string>("Voice", SaveStore::DefaultFile, "", device), "Tuft");
    EXPECT_EQ(store.Read<std::string>("Voice", device), "Tuft");

    // Dropping the in-memory copy first means that the 3 read from the cache below can only have
    // come from the device file.
    ASSERT_TRUE(store.Delete(cache));
    EXPECT_TRUE(store.CopyIntoMemory());
    EXPECT_EQ(store.Read<int>("Volume", cache), 3);
    EXPECT_TRUE(store.Delete(device));
    EXPECT_FALSE(store.FileExists(device));
}

// The second argument of a three-argument Read is either a file name or a fallback, and its type
// decides. Text names a file, both as a literal and as a std::string; a Vector3 or {} is the
// fallback for a read from the default file.
TEST_F(SaveStoreDevice, AThreeArgumentReadNamesAFileWhenGivenText) {
    store.Write("Painted", true, "Bench", cache);
    store.Write("Label", "Moss", "Bench", cache);
    store.Write("Spot", Vector3{1, 2, 3}, cache);
    const std::string file = "Bench";

    EXPECT_TRUE(store.Read<bool>("Painted", "Bench", cache));
    // If "Bench" were taken as the fallback here, the read would look in the default file, which
    // has no Label, and give "Bench" instead of "Moss".
    EXPECT_EQ(store.Read<std::string>("Label", "Bench", cache), "Moss");
    EXPECT_EQ(store.Read<std::string>("Label", file, cache), "Moss");
    EXPECT_EQ(store.Read<Vector3>("Spot", {}, cache), (Vector3{1, 2, 3}));
    EXPECT_EQ(store.Read("Spot", Vector3{}, cache), (Vector3{1, 2, 3}));
    EXPECT_EQ(CountLog(Log::Level::Warning), 0);
}

TEST_F(SaveStoreDevice, DeviceChangesOnlyByStoreAndDeleteWhileTheCopyLivesOn) {
    StoreFile("Bench", {{"Sitters", 1}});
    store.Write("Sitters", 2, "Bench", cache);
    // The copy already holds 2, but the device answer stays at 1 until the next Store.
    EXPECT_EQ(store.Read<int>("Sitters", "Bench", 0, device), 1);

    ASSERT_TRUE(store.Store("Bench"));
    EXPECT_EQ(store.Read<int>("Sitters", "Bench", 0, device), 2);

    ASSERT_TRUE(store.Delete("Bench", device));
    EXPECT_FALSE(std::filesystem::exists(space.saves / "Bench.json"));
    EXPECT_FALSE(store.FileExists("Bench", device));
    // With the device file gone the read gives its fallback 0; it does not fall through to the
    // copy, which still holds 2.
    EXPECT_EQ(store.Read<int>("Sitters", "Bench", 0, device), 0);
    EXPECT_TRUE(store.FileExists("Bench", cache));
    EXPECT_EQ(store.Read<int>("Sitters", "Bench", 0, cache), 2);

    // The surviving copy is enough to create the device file again.
    ASSERT_TRUE(store.Store("Bench"));
    EXPECT_EQ(space.OpenStore().Read<int>("Sitters", "Bench", 0, device), 2);
}

TEST_F(SaveStoreDevice, CopyIntoMemoryReplacesTheWholeCopy) {
    StoreFile("Bench", {{"Sitters", 1}});
    store.Write("Sitters", 2, "Bench", cache);
    store.Write("Cushion", 3, "Bench", cache);

    // The copy is replaced, not merged: Sitters goes back from 2 to the stored 1, and Cushion,
    // which was never stored, disappears.
    ASSERT_TRUE(store.CopyIntoMemory("Bench"));
    EXPECT_EQ(store.Read<int>("Sitters", "Bench", 0, cache), 1);
    EXPECT_FALSE(store.KeyExists("Cushion", "Bench", cache));
}

TEST_F(SaveStoreDevice, CopyIntoMemoryWithoutADeviceFileLeavesTheCopy) {
    store.Write("Cushion", 3, "Bench", cache);

    EXPECT_FALSE(store.CopyIntoMemory("Bench"));
    EXPECT_EQ(store.Read<int>("Cushion", "Bench", 0, cache), 3);
    // A failed copy must not leave an empty in-memory file behind under the requested name.
    EXPECT_FALSE(store.CopyIntoMemory("Nothing"));
    EXPECT_FALSE(store.FileExists("Nothing", cache));
}

TEST_F(SaveStoreDevice, StoreWithoutACopyWritesNothing) {
    EXPECT_FALSE(store.Store("Bench"));
    // is_empty throws if the folder is missing, so the save folder has to exist by now even though
    // nothing was stored in it.
    EXPECT_TRUE(std::filesystem::is_empty(space.saves));
}

TEST_F(SaveStoreDevice, ListFilesGivesTheGameNamesOfSaveFilesOnly) {
    for (const char* file : {"Tree house", "Bench", "Cave/Deep"}) StoreFile(file, {{"Visited", 1}});
    test::WriteFile(space.saves / "notes.txt", "not a save");
    test::WriteFile(space.saves / "some.other.json", "{}");  // no stem of ours holds a dot

    // Names come back sorted, not in the order they were stored, and with the slash of "Cave/Deep"
    // restored. The second store has to work this out from the folder alone.
    EXPECT_EQ(store.ListFiles(), (std::vector<std::string>{"Bench", "Cave/Deep", "Tree house"}));
    EXPECT_EQ(space.OpenStore().ListFiles(), (std::vector<std::string>{"Bench", "Cave/Deep", "Tree house"}));
}

TEST_F(SaveStoreDevice, ADeviceFileIsReadFromDiskOnlyOnce) {
    StoreFile("Bench", {{"Sitters", 1}});
    const SaveStore reopened = space.OpenStore();
    // This first read makes the reopened store parse the file; without it the overwritten text
    // below would be the first it sees.
    ASSERT_EQ(reopened.Read<int>("Sitters", "Bench", 0, device), 1);

    // The store is the only writer of its folder, so what it parsed stays valid.
    test::WriteFile(space.saves / "Bench.json", R"({"Sitters": {"type": "int", "value": 5}})");
    EXPECT_EQ(reopened.Read<int>("Sitters", "Bench", 0, device), 1);
    // A new store has parsed nothing yet, so it finds the 5, which also shows that the replaced
    // text was valid.
    EXPECT_EQ(space.OpenStore().Read<int>("Sitters", "Bench", 0, device), 5);
}

}  // namespace
}  // namespace engine
