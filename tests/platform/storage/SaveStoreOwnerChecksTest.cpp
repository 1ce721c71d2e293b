/*
 * Checks the calls with which an owner can inspect a save file: TryRead, Keys and KeepCopyAside.
 * The tests start from a stored file, Shelf, with an int and a list of strings, and compare what
 * the device holds with what has only been written to the cache. Warnings are counted too, since a
 * failed TryRead must stay silent while a failed copy must not.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "platform/storage/SaveStore.h"
#include "tests/platform/storage/SaveTestSpace.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using test::CountLog;
using test::ReadFile;
constexpr SaveSettings device = SaveSettings::Device();
constexpr SaveSettings cache = SaveSettings::Cache();

// What an owner that judges its own files needs: typed reads that do not warn, the keys of a file,
// and a copy of a file kept aside before the owner stores it anew.
class SaveStoreOwnerChecks : public testing::Test {
protected:
    void SetUp() override {
        // Both writes go to the cache; Store then puts them on the device, where the tests read
        // them. ASSERT_TRUE ends the setup if that fails, and the test body does not run.
        store.Write("count", 2, "Shelf", cache);
        store.Write("names", std::vector<std::string>{"cup"}, "Shelf", cache);
        ASSERT_TRUE(store.Store("Shelf"));
    }

    test::SaveTestSpace space;
    SaveStore store = space.OpenStore();
};

TEST_F(SaveStoreOwnerChecks, TryReadGivesAValueOnlyOfTheTypeAskedForAndNeverWarns) {
    EXPECT_EQ(store.TryRead<int>("count", "Shelf", device), 2);
    EXPECT_EQ(store.TryRead<std::string>("count", "Shelf", device), std::nullopt) << "another type";
    EXPECT_EQ(store.TryRead<int>("missing", "Shelf", device), std::nullopt);
    EXPECT_EQ(store.TryRead<int>("count", "NoSuchFile", device), std::nullopt);
    EXPECT_EQ(store.TryRead<std::vector<std::string>>("names", "Shelf", cache), std::vector<std::string>{"cup"});
    EXPECT_EQ(CountLog(Log::Level::Warning), 0);
}

TEST_F(SaveStoreOwnerChecks, KeysListsEveryKeyOfTheFileWhereItIs) {
    std::vector<std::string> keys = store.Keys("Shelf", device);
    // Sorted so that the test does not depend on the order in which Keys returns them.
    std::sort(keys.begin(), keys.end());
    EXPECT_THAT(keys, ElementsAre("count", "names"));
    // Left unstored on purpose: the cache now has three keys and the device still two.
    store.Write("extra", true, "Shelf", cache);
    EXPECT_EQ(store.Keys("Shelf", device).size(), 2u) << "the device has not seen it";
    EXPECT_EQ(store.Keys("Shelf", cache).size(), 3u);
    EXPECT_TRUE(store.Keys("NoSuchFile", device).empty());
    EXPECT_TRUE(store.Keys("Shelf", SaveSettings::Preferences()).empty());
}

TEST_F(SaveStoreOwnerChecks, ACopyKeptAsideLeavesTheFileInPlaceAndTakesTheNextFreeDamagedName) {
    const std::filesystem::path file = space.saves / "Shelf.json";
    const std::string text = ReadFile(file);
    // The first copy takes Shelf.json.damaged and the second, finding that name in use,
    // Shelf.json.damaged.1, so an earlier copy is not overwritten.
    ASSERT_TRUE(store.KeepCopyAside("Shelf"));
    ASSERT_TRUE(store.KeepCopyAside("Shelf"));
    EXPECT_EQ(ReadFile(space.saves / "Shelf.json.damaged"), text);
    EXPECT_EQ(ReadFile(space.saves / "Shelf.json.damaged.1"), text);
    EXPECT_EQ(ReadFile(file), text) << "the file itself stays";
    EXPECT_EQ(store.Read("count", "Shelf", 0, device), 2);
    EXPECT_THAT(store.ListFiles(), ElementsAre("Shelf")) << "copies kept aside are not save files";

    // With no file to copy the call returns false and logs one warning that names the file.
    EXPECT_FALSE(store.KeepCopyAside("NoSuchFile"));
    EXPECT_EQ(CountLog(Log::Level::Warning, "NoSuchFile"), 1);
}

}  // namespace
}  // namespace engine
