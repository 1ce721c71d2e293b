/*
 * Checks that preferences outlive the save files, form one set whatever file is named, and fall
 * back to defaults when their file is damaged. The tests write through the fixture's store, and
 * those about what is on disk then open another store on the same SaveTestSpace, which can know
 * only what the first one left there.
 */
#include <gtest/gtest.h>

#include "platform/storage/SaveStore.h"
#include "tests/platform/storage/SaveTestSpace.h"

namespace engine {
namespace {

using test::CountLog;
constexpr SaveSettings preferences = SaveSettings::Preferences();

class SavePreferences : public testing::Test {
protected:
    // Must stay above the store: members are built in this order and destroyed in reverse, so the
    // folder exists before the store opens and is removed after it is gone.
    test::SaveTestSpace space;
    SaveStore store = space.OpenStore();
};

TEST_F(SavePreferences, SurviveDeletingEverySaveFileAndANewStore) {
    store.Write("Volume", 7, preferences);
    store.Write("Voice", "Tuft", preferences);
    for (const char* file : {"Bench", "Pond", SaveStore::DefaultFile.c_str()}) {
        // A cache write alone leaves no file, so each one is stored to give the loop below
        // something real to delete.
        store.Write("Visited", true, file, SaveSettings::Cache());
        ASSERT_TRUE(store.Store(file));
    }

    for (const std::string& file : store.ListFiles()) EXPECT_TRUE(store.Delete(file, SaveSettings::Device()));

    // Nothing stores preferences: every write already reached their file.
    const SaveStore reopened = space.OpenStore();
    EXPECT_TRUE(reopened.ListFiles().empty());
    EXPECT_EQ(reopened.Read<int>("Volume", 0, preferences), 7);
    EXPECT_EQ(reopened.Read<std::string>("Voice", SaveStore::DefaultFile, "", preferences), "Tuft");
}

TEST_F(SavePreferences, TellADamagedFileFromAnAbsentOne) {
    EXPECT_FALSE(store.preferencesDamaged()) << "absent: a new install";
    store.Write("Volume", 5, preferences);
    EXPECT_FALSE(space.OpenStore().preferencesDamaged());

    // An ofstream makes no folders, so this relies on the write of Volume above having created the
    // settings folder.
    std::ofstream(space.preferences) << "{\"Volume\": ";
    const SaveStore reopened = space.OpenStore();
    EXPECT_TRUE(reopened.preferencesDamaged());
    EXPECT_EQ(reopened.Read<int>("Volume", 0, preferences), 0);
    EXPECT_FALSE(space.OpenStore().preferencesDamaged()) << "set aside, so the next start finds none";
}

TEST_F(SavePreferences, AreOneSetWhateverFileIsNamed) {
    store.Write("Volume", 5, "Anything", preferences);

    EXPECT_EQ(store.Read<int>("Volume", "Something else", 0, preferences), 5);
    EXPECT_EQ(store.Read<int>("Volume", 0, preferences), 5);
}

TEST_F(SavePreferences, DamagedPreferencesGiveDefaultsAndAreKeptAside) {
    test::WriteFile(space.preferences, "{\"Volume\": 7");

    SaveStore reopened = space.OpenStore();
    // The two counts together say that the only warning is the one that names 'preferences'.
    EXPECT_EQ(CountLog(Log::Level::Warning), 1);
    EXPECT_EQ(CountLog(Log::Level::Warning, "'preferences'"), 1);
    // The default 3 differs from the 7 in the broken text, so a value salvaged from it would show.
    EXPECT_EQ(reopened.Read<int>("Volume", 3, preferences), 3);
    EXPECT_EQ(test::ReadFile(space.preferences.string() + ".damaged"), "{\"Volume\": 7");

    reopened.Write("Volume", 4, preferences);
    EXPECT_EQ(space.OpenStore().Read<int>("Volume", 0, preferences), 4);
}

}  // namespace
}  // namespace engine
