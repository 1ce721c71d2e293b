/*
 * Checks when the world's keys move between the in-memory copy (SaveSettings::Cache) and the
 * device file. Several tests load a world, write a key with WriteWorldKey, which also marks the
 * change as pending, then cause a pause, an exit or a SaveState and ask DeviceHasWorldKey what was
 * stored. The two tests about creation prepare the copy and the device file before LoadWorld
 * instead. The last test looks at the disk through a second store to see when a store really gets
 * there.
 */
#include "core/world/ParalaxScroller.h"
#include "platform/app/Engine.h"
#include "platform/storage/SaveStore.h"
#include "tests/core/world/WorldFixture.h"

namespace {

using engine::SaveSettings;

// Without sounds and the craft store in "Preload", nothing but the test listens to the world's events.
class WorldFileTest : public test::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        preloadWithSounds = false;
        preloadWithCraftStore = false;
        // The base SetUp has just subscribed its exit counter under the same `this`. Left in place
        // it would be a handler of the exit event, and no test here could raise that event without
        // one. exitingRaised therefore does not count in these tests.
        WorldManager::exitingGameEvent.Unsubscribe(this);
    }
    void TearDown() override {
        // The base TearDown takes off its own two subscriptions but not this one, and a handler
        // left in the static event would be called during a later test.
        WorldManager::gamePaused.Unsubscribe(this);
        WorldFixture::TearDown();
    }
    engine::SaveStore& saves() { return engine().saves(); }
};

TEST_F(WorldFileTest, RaisersWithoutHandlersStoreNothing) {
    WorldManager& world = LoadWorld();
    // The camera's scroller listens too; without it, nothing does.
    Get<ParalaxScroller>("Manager").SetEnabled(false);
    WriteWorldKey(world, "IsNightTime", 1);
    world.SetGamePaused(true);
    world.SetExitingGame();
    EXPECT_FALSE(DeviceHasWorldKey("IsNightTime"));

    // An empty handler is enough to make the pause store. The key written above is still pending,
    // since neither raise without handlers consumed it; resuming leaves it so, and the next pause
    // stores it.
    WorldManager::gamePaused.Subscribe(this, [](bool) {});
    world.SetGamePaused(false);
    EXPECT_FALSE(DeviceHasWorldKey("IsNightTime"));
    world.SetGamePaused(true);
    EXPECT_TRUE(DeviceHasWorldKey("IsNightTime"));
}

TEST_F(WorldFileTest, ExitingStoresTheWorldFileAfterItsHandlers) {
    WorldManager& world = LoadWorld();
    // The key is written during the raise itself, so it can reach the device only if the world
    // stores its file after the handlers have run.
    WorldManager::exitingGameEvent.Subscribe(this, [&] { WriteWorldKey(world, "isBathMadeFirstTime", 1); });
    world.SetExitingGame();
    EXPECT_TRUE(DeviceHasWorldKey("isBathMadeFirstTime"));
}

TEST_F(WorldFileTest, ApplicationPauseStoresAndResumeDoesNot) {
    WorldManager& world = LoadWorld();
    WriteWorldKey(world, "first", 1);
    engine().SetApplicationPaused(true);
    EXPECT_TRUE(DeviceHasWorldKey("first"));
    // Written after the pause has stored, so only a store on resuming could bring this key to the
    // device.
    WriteWorldKey(world, "second", 1);
    engine().SetApplicationPaused(false);
    EXPECT_FALSE(DeviceHasWorldKey("second"));
}

TEST_F(WorldFileTest, AChangeMarkedBeforeTheCopyExistsIsStoredLater) {
    WorldManager& world = LoadWorld();
    // Marks a change without writing a key, so there is no copy to store yet. The later Write goes
    // straight to the cache and marks nothing; the second SaveState stores it because the first
    // one kept the mark.
    world.SetNewStateCached();
    world.SaveState();
    EXPECT_FALSE(saves().FileExists(SaveSettings::Device()));
    saves().Write("CameraSavedPosition", 3, SaveSettings::Cache());
    world.SaveState();
    EXPECT_TRUE(DeviceHasWorldKey("CameraSavedPosition"));
}

TEST_F(WorldFileTest, NothingPendingLogsInTheEditorOnly) {
    WorldManager& world = LoadWorld();
    world.SaveState();
    EXPECT_EQ(engine::Log::Count("NO WORLD STATE TO SAVE "), 0);
    engine::Log::SetEditor(true);
    world.SaveState();
    EXPECT_TRUE(engine::Log::Contains("NO WORLD STATE TO SAVE Manager"));
    EXPECT_FALSE(saves().FileExists(SaveSettings::Device()));
}

TEST_F(WorldFileTest, TheDeviceFileIsCopiedIntoMemoryAtCreation) {
    saves().Write("IsNightTime", true, SaveSettings::Cache());
    saves().Store();
    // The device now says true and the copy false. Reading true after LoadWorld shows that the
    // copy was overwritten; a missing key would give the default false and fail too.
    saves().Write("IsNightTime", false, SaveSettings::Cache());
    LoadWorld();
    EXPECT_TRUE(saves().Read("IsNightTime", false, SaveSettings::Cache()));
}

TEST_F(WorldFileTest, AStaleCopyIsDroppedWhenTheDeviceHasNoWorldFile) {
    saves().Write("IsNightTime", true, SaveSettings::Cache());
    saves().Store();
    // A new game deletes the device files; the copy of the earlier world stays in memory.
    saves().Delete(SaveSettings::Device());
    WorldManager& world = LoadWorld();
    EXPECT_FALSE(saves().FileExists(SaveSettings::Cache()));
    // This write creates a new copy. Had the old one survived the load, SaveState would have
    // stored its IsNightTime along with the new key.
    WriteWorldKey(world, "isBathMadeFirstTime", 1);
    world.SaveState();
    EXPECT_FALSE(DeviceHasWorldKey("IsNightTime"));
    EXPECT_TRUE(DeviceHasWorldKey("isBathMadeFirstTime"));
}

// What a pause or the exit stores reaches the disk together, once every handler has stored its file.
TEST_F(WorldFileTest, APauseAndTheExitStoreTheirFilesTogetherAfterEveryHandler) {
    WorldManager& world = LoadWorld();
    // A second store reads only what is on the disk.
    auto litOnDisk = [&] {
        return engine::SaveStore(saveFolder(), dataFolder() / "reader" / "preferences.json")
            .Read("Lit", "Lamp", 0, SaveSettings::Device());
    };
    std::vector<int> onDiskDuringTheRaise;
    auto storeLamp = [&] {
        // The value is the number of the raise: 1 for the pause, 2 for the exit. Read back right
        // after Store, the disk still gives the default 0 the first time and the pause's 1 the
        // second, hence {0, 1} at the end.
        saves().Write("Lit", static_cast<int>(onDiskDuringTheRaise.size()) + 1, "Lamp", SaveSettings::Cache());
        saves().Store("Lamp");
        onDiskDuringTheRaise.push_back(litOnDisk());
    };
    WorldManager::gamePaused.Subscribe(this, [&](bool) { storeLamp(); });
    WorldManager::exitingGameEvent.Subscribe(this, storeLamp);
    WriteWorldKey(world, "IsNightTime", 1);

    world.SetGamePaused(true);
    EXPECT_EQ(litOnDisk(), 1);
    EXPECT_TRUE(engine::SaveStore(saveFolder(), dataFolder() / "reader" / "preferences.json")
                    .KeyExists("IsNightTime", SaveSettings::Device()));
    world.SetExitingGame();
    EXPECT_EQ(litOnDisk(), 2);
    EXPECT_EQ(onDiskDuringTheRaise, (std::vector<int>{0, 1})) << "each store waited for the end of its raise";
}

}  // namespace
