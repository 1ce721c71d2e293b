/*
 * Checks the save store through a running engine instead of a store opened by hand. Values go in
 * through the engine's store, and the tests then look at the data folder or call Restart() and
 * read again, which separates what reached the disk from what was only in memory.
 */
#include <gmock/gmock.h>

#include "tests/support/EngineFixture.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

using engine::SaveSettings;

// The save store as the engine sets it up: where its files go and what outlives a new run.
class SaveStoreEngineTest : public test::EngineFixture {
protected:
    // Asks the engine on every call, so no test keeps a reference to a store from before
    // Restart().
    engine::SaveStore& saves() { return engine().saves(); }
};

TEST_F(SaveStoreEngineTest, SaveFilesGoIntoTheSavesFolderAndPreferencesBesideIt) {
    saves().Write("coins", 3, "Slot", SaveSettings::Cache());
    ASSERT_TRUE(saves().Store("Slot"));
    // There is no Store call for this write, yet the file is expected below: preferences reach the
    // disk by themselves.
    saves().Write("volume", 7, SaveSettings::Preferences());

    EXPECT_TRUE(std::filesystem::is_regular_file(dataFolder() / "saves" / "Slot.json"));
    EXPECT_TRUE(std::filesystem::is_regular_file(dataFolder() / "preferences.json"));
    EXPECT_FALSE(std::filesystem::exists(dataFolder() / "saves" / "preferences.json"));
    EXPECT_THAT(saves().ListFiles(), ElementsAre("Slot"));
}

TEST_F(SaveStoreEngineTest, PreferencesOutliveDeletingEverySaveFileAndARestart) {
    saves().Write("language", "Swedish", SaveSettings::Preferences());
    for (const char* file : {"World", "Garden"}) {
        saves().Write("visited", true, file, SaveSettings::Cache());
        ASSERT_TRUE(saves().Store(file));
    }
    for (const std::string& file : saves().ListFiles()) EXPECT_TRUE(saves().Delete(file, SaveSettings::Device()));

    Restart();
    EXPECT_THAT(saves().ListFiles(), IsEmpty());
    // The fallback differs from the stored text, so a lost preference would show up as "English".
    EXPECT_EQ(saves().Read("language", engine::SaveStore::DefaultFile, std::string("English"), SaveSettings::Preferences()), "Swedish");
}

TEST_F(SaveStoreEngineTest, OnlyAStoredCacheWriteIsOnTheDeviceAfterARestart) {
    saves().Write("bench", engine::Vector3(1.5f, -2, 0), "World", SaveSettings::Cache());
    ASSERT_TRUE(saves().Store("World"));
    saves().Write("flower", 4, "World", SaveSettings::Cache());  // never stored

    Restart();
    EXPECT_EQ(saves().Read("bench", "World", engine::Vector3(), SaveSettings::Device()), engine::Vector3(1.5f, -2, 0));
    EXPECT_FALSE(saves().KeyExists("flower", "World", SaveSettings::Device()));
    EXPECT_FALSE(saves().FileExists("World", SaveSettings::Cache())) << "a new run starts with no in-memory copies";
}

}  // namespace
