/*
 * Checks that stores made while a batch is open are held back until the outermost batch closes.
 * Three views are compared: the cache, the device view of the same store, which includes held
 * stores, and the files themselves. OnDisk gives the last view, so it can be called in mid-batch
 * without the open store's state showing through.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/storage/SaveStore.h"
#include "tests/platform/storage/SaveTestSpace.h"

namespace engine {
namespace {

using test::CountLog;
constexpr SaveSettings device = SaveSettings::Device();
constexpr SaveSettings cache = SaveSettings::Cache();

class SaveStoreBatch : public testing::Test {
protected:
    void Change(std::string_view file, int sitters) { store.Write("Sitters", sitters, file, cache); }
    // Opens a fresh store on each call, so it sees only what has reached the files; -1 stands for
    // no value there.
    int OnDisk(std::string_view file) const { return space.OpenStore().Read<int>("Sitters", file, -1, device); }

    test::SaveTestSpace space;
    SaveStore store = space.OpenStore();
};

TEST_F(SaveStoreBatch, StoresReachTheDiskWhenTheBatchClosesAndDeviceReadsSeeThemAtOnce) {
    Change("Bench", 1);
    ASSERT_TRUE(store.Store("Bench"));
    {
        const auto batch = store.BatchStores();
        Change("Bench", 2);
        Change("Lamp", 3);
        EXPECT_TRUE(store.Store("Bench"));
        EXPECT_TRUE(store.Store("Lamp"));
        Change("Bench", 4);  // after the store: stays in memory
        // The three views now differ for Bench: 4 in the cache, 2 in the held store and 1 in the
        // file.
        EXPECT_EQ(store.Read<int>("Sitters", "Bench", -1, device), 2);
        EXPECT_EQ(store.ListFiles(), (std::vector<std::string>{"Bench", "Lamp"}));
        EXPECT_EQ(OnDisk("Bench"), 1);
        EXPECT_EQ(OnDisk("Lamp"), -1);
    }
    // The held value is the one from the moment of the store, so the later 4 is not written.
    EXPECT_EQ(OnDisk("Bench"), 2);
    EXPECT_EQ(OnDisk("Lamp"), 3);
    EXPECT_FALSE(std::filesystem::exists(space.saves / "Bench.json.tmp"));
    EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(SaveStoreBatch, NestedBatchesWriteWhenTheOutermostCloses) {
    {
        const auto outer = store.BatchStores();
        {
            const auto inner = store.BatchStores();
            Change("Bench", 1);
            ASSERT_TRUE(store.Store("Bench"));
        }
        EXPECT_EQ(OnDisk("Bench"), -1);
    }
    EXPECT_EQ(OnDisk("Bench"), 1);
}

TEST_F(SaveStoreBatch, AFileThatCannotBeWrittenKeepsItsOldContentsAndIsStoredWhenTheNextBatchCloses) {
    Change("Bench", 1);
    ASSERT_TRUE(store.Store("Bench"));
    // A directory with something in it takes the place of the temporary file, so writing Bench
    // fails while Lamp is unaffected.
    const auto obstacle = space.saves / "Bench.json.tmp" / "in the way";
    std::filesystem::create_directories(obstacle);
    {
        const auto batch = store.BatchStores();
        Change("Bench", 2);
        Change("Lamp", 3);
        store.Store("Bench");
        store.Store("Lamp");
    }
    EXPECT_EQ(CountLog(Log::Level::Error, "Bench.json.tmp"), 1);
    EXPECT_EQ(OnDisk("Bench"), 1);
    EXPECT_EQ(OnDisk("Lamp"), 3) << "the other files of the batch are stored";

    std::filesystem::remove_all(obstacle.parent_path());
    { const auto next = store.BatchStores(); }
    // The second batch stored nothing itself, so the 2 comes from the store that failed earlier
    // and was kept for another try.
    EXPECT_EQ(OnDisk("Bench"), 2);
}

TEST_F(SaveStoreBatch, ADeviceDeleteInsideTheBatchDropsTheStoreOfThatFile) {
    // Held in an optional so that reset() can close the batch in mid-test, with checks before and
    // after.
    std::optional<SaveStore::Batch> batch;
    batch.emplace(store);
    Change("Bench", 1);
    Change("Lamp", 2);
    store.Store("Bench");
    store.Store("Lamp");
    EXPECT_TRUE(store.Delete("Bench", device));
    EXPECT_FALSE(store.FileExists("Bench", device));
    EXPECT_EQ(store.ListFiles(), std::vector<std::string>{"Lamp"});
    batch.reset();
    // Closing must not bring the deleted file back from the store that was held for it.
    EXPECT_FALSE(std::filesystem::exists(space.saves / "Bench.json"));
    EXPECT_EQ(OnDisk("Lamp"), 2);
}

}  // namespace
}  // namespace engine
