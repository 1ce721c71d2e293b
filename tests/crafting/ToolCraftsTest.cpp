/*
 * Checks that the craft store's records, the objects in the world and the saved files agree on the
 * number of each tool craft. A record's index in its kind's list is also its object's craftID and
 * part of its keys on disk. Two writers depend on that number: the store writes a file per kind,
 * such as PlantTool, and the objects write their places to a shared one, such as CraftedPlant. The
 * tests remove, add and reload crafts, in either flush order and with pools that run short, and
 * then compare all three.
 */
#include <gmock/gmock.h>

#include "core/objects/Basket.h"
#include "platform/log/Log.h"
#include "tests/crafting/CraftStoreFixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::Contains;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::Not;
using ToolName = WorldManager::ToolName;
using engine::SaveSettings;

// Labels each record by its first sprite name. An absent list gives an empty result, but a record
// that is present must have at least one sprite, since its list is read without a check.
std::vector<std::string> SpritesOf(const std::optional<std::vector<CraftInfoPtr>>& records) {
    std::vector<std::string> sprites;
    if (records)
        for (const CraftInfoPtr& record : *records) sprites.push_back(record->partsSprites->front());
    return sprites;
}

class ToolCraftsTest : public test::CraftStoreFixture {
protected:
    // Put down at x on the stage, as a drop would leave it; it caches next frame.
    void MoveTo(test::TestCraft& craft, float x) {
        craft.transform().SetLocalPosition({x, 0, 0});
        craft.CacheState();
    }
    // Works only for a record that has an object, because CraftObject gives null for one whose
    // pool had none left.
    float XOf(ToolName kind, std::size_t position) { return CraftObject(kind, position)->transform().localPosition().x; }

    // Three plants "A", "B", "C" at x = 1, 2, 3, stored.
    std::vector<CraftInfoPtr> ThreeStoredPlants() {
        LoadWorld();
        std::vector<CraftInfoPtr> records;
        for (const char* part : {"A", "B", "C"}) records.push_back(Craft(ToolName::Plant, part));
        for (std::size_t i = 0; i < 3; ++i) MoveTo(*CraftObject(ToolName::Plant, i), 1.0f + static_cast<float>(i));
        // MoveTo leaves the caching for the next frame, so without this step the pause would come
        // before the new places are cached.
        Step();
        WorldManager::Instance()->SetGamePaused(true);
        // Resumed, so that the tests go on in a running game and can pause it again for their own
        // flush.
        WorldManager::Instance()->SetGamePaused(false);
        return records;
    }

    // Numbers in the keys of the plants' shared file on the device, as "CraftedPlant<n>_position".
    std::vector<std::string> PositionKeysOnDisk() {
        std::vector<std::string> keys;
        // The objects keep other keys in this file too; only the position keys are of interest,
        // one for each craft number.
        for (const std::string& key : KeysOnDisk("CraftedPlant"))
            if (key.ends_with("_position")) keys.push_back(key);
        return keys;
    }
};

TEST_F(ToolCraftsTest, TheFirstCraftOfAKindIsNumberZeroAndGetToolNeverGivesAnEmptyList) {
    LoadWorld();
    EXPECT_FALSE(Store().GetTool(ToolName::Plant)) << "nothing, not an empty list";
    const CraftInfoPtr plant = Craft(ToolName::Plant);
    EXPECT_EQ(CraftObject(ToolName::Plant, 0)->craftID, 0);
    ASSERT_TRUE(Store().GetTool(ToolName::Plant));
    EXPECT_EQ(Store().GetTool(ToolName::Plant)->front(), plant) << "the record itself, shared";
    // Taking away the only record must make the optional empty again. This is what lets callers
    // use front() on any list they are given.
    Store().RemoveTool(plant, ToolName::Plant);
    EXPECT_FALSE(Store().GetTool(ToolName::Plant));
}

// Remove the first, the middle or the last of three while the others' caches are still pending,
// flush with the store's handler before or after the objects', and start again.
struct RemovalCase {
    const char* name;
    std::size_t removed;
    // True puts the store's SaveState ahead of the pause, so that it writes before the objects do.
    bool storeFlushesFirst;
    std::vector<std::string> left;
    // The x expected at each new number after the reload, in the same order as the names left.
    std::vector<float> places;
};

class ToolCraftRemovalTest : public ToolCraftsTest, public ::testing::WithParamInterface<RemovalCase> {};

// Take the middle rows: removing number 1 takes out "B" at x = 2, "A" stays number 0 at x = 1, and
// "C" goes from number 2 to 1 but must keep x = 3.
const RemovalCase kRemovals[] = {
    {"FirstObjectsFlushFirst", 0, false, {"B", "C"}, {2, 3}},
    {"FirstStoreFlushesFirst", 0, true, {"B", "C"}, {2, 3}},
    {"MiddleObjectsFlushFirst", 1, false, {"A", "C"}, {1, 3}},
    {"MiddleStoreFlushesFirst", 1, true, {"A", "C"}, {1, 3}},
    {"LastObjectsFlushFirst", 2, false, {"A", "B"}, {1, 2}},
    {"LastStoreFlushesFirst", 2, true, {"A", "B"}, {1, 2}},
};

TEST_P(ToolCraftRemovalTest, TheOthersMoveDownAndTheFilesHoldOnlyTheirNewNumbers) {
    const RemovalCase& c = GetParam();
    const std::vector<CraftInfoPtr> records = ThreeStoredPlants();
    Store().RemoveTool(records[c.removed], ToolName::Plant);
    EXPECT_THAT(SpritesOf(Store().GetTool(ToolName::Plant)), ElementsAreArray(c.left));
    // Checked before any flush, since the objects must have their new numbers as soon as
    // RemoveTool returns.
    for (std::size_t i = 0; i < 2; ++i) EXPECT_EQ(CraftObject(ToolName::Plant, i)->craftID, static_cast<int>(i));

    if (c.storeFlushesFirst) Store().SaveState();
    WorldManager::Instance()->SetGamePaused(true);
    EXPECT_EQ(OnDisk().Read("craftsCount", "PlantTool", 0, SaveSettings::Device()), 2);
    // ElementsAre also checks the length, so a leftover "Plant2" key would fail here.
    EXPECT_THAT(KeysOnDisk("PlantTool"), ElementsAre("Plant0isSpawned", "Plant0partsSprites", "Plant1isSpawned",
                                                     "Plant1partsSprites", "craftsCount"));
    EXPECT_THAT(PositionKeysOnDisk(), ElementsAre("CraftedPlant0_position", "CraftedPlant1_position"))
        << "nothing is left under the number that is gone";

    KillAndReload();
    EXPECT_THAT(SpritesOf(Store().GetTool(ToolName::Plant)), ElementsAreArray(c.left));
    // Names and places come from different files. If the two were written with different
    // numbering, the names could be right while a plant stood at another one's place.
    for (std::size_t i = 0; i < 2; ++i) EXPECT_FLOAT_EQ(XOf(ToolName::Plant, i), c.places[i]) << "each at its own place";
}

INSTANTIATE_TEST_SUITE_P(Removals, ToolCraftRemovalTest, ::testing::ValuesIn(kRemovals),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ToolCraftsTest, ARunThatEndsBeforeTheFlushFindsTheLastStoredFilesWhole) {
    const std::vector<CraftInfoPtr> records = ThreeStoredPlants();
    // From here to the reload nothing is flushed, so the removal and the new "D" must live in
    // memory only. If either wrote one of the two files at once, its numbers would no longer fit
    // the other file.
    Store().RemoveTool(records[0], ToolName::Plant);
    Craft(ToolName::Plant, "D");
    Step();

    KillAndReload();
    EXPECT_THAT(SpritesOf(Store().GetTool(ToolName::Plant)), ElementsAre("A", "B", "C"));
    for (std::size_t i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(XOf(ToolName::Plant, i), 1.0f + static_cast<float>(i));
}

TEST_F(ToolCraftsTest, ARemovedCraftWritesNothingMoreUnderTheNumberTheNextOneTakes) {
    const std::vector<CraftInfoPtr> records = ThreeStoredPlants();
    // The references are taken before the removal because CraftObject looks up by number:
    // afterwards number 0 would already be the second plant.
    test::TestCraft& removed = *CraftObject(ToolName::Plant, 0);
    test::TestCraft& next = *CraftObject(ToolName::Plant, 1);
    test::TestCraft& last = *CraftObject(ToolName::Plant, 2);
    // Moved again, its cache still pending, when it leaves.
    MoveTo(removed, 7);
    Store().RemoveTool(records[0], ToolName::Plant);
    // The worst order: the store rebuilds first, then the copies store, the pooled one last.
    Store().SaveState();
    for (test::TestCraft* copy : {&next, &last, &removed}) copy->SaveState();

    KillAndReload();
    EXPECT_FLOAT_EQ(XOf(ToolName::Plant, 0), 2) << "B keeps its own place under number 0";
    EXPECT_FLOAT_EQ(XOf(ToolName::Plant, 1), 3);
}

TEST_F(ToolCraftsTest, ARecordTheStoreDoesNotHoldIsAWarningAndChangesNothing) {
    const std::vector<CraftInfoPtr> records = ThreeStoredPlants();
    const auto written = std::filesystem::last_write_time(saveFolder() / "PlantTool.json");
    // Three ways to miss: a record that was never added, a plant's record asked for among the
    // food, and a null record.
    for (const auto& [record, kind] : {std::pair{std::make_shared<CraftInfo>(), ToolName::Plant},
                                       std::pair{records[1], ToolName::Food}, std::pair{CraftInfoPtr(), ToolName::Plant}})
        Store().RemoveTool(record, kind);
    EXPECT_EQ(engine::Log::Count("craft; nothing is removed"), 3);
    EXPECT_THAT(SpritesOf(Store().GetTool(ToolName::Plant)), ElementsAre("A", "B", "C"));
    EXPECT_EQ(CraftObject(ToolName::Plant, 2)->craftID, 2);
    WorldManager::Instance()->SetGamePaused(true);
    // An unchanged write time shows that a refused removal does not mark the kind as changed, so
    // the pause has nothing to write.
    EXPECT_EQ(std::filesystem::last_write_time(saveFolder() / "PlantTool.json"), written) << "nothing to store";
}

TEST_F(ToolCraftsTest, AnEleventhRecordFromAFileIsListedAndSavedWithoutAnObject) {
    // The records are named "Plant0" to "Plant10", one more than the ten objects the kind may
    // have.
    PutRecords(ToolName::Plant, 11);
    KillAndReload();
    EXPECT_EQ(engine::Log::Count("There should not be more then 10Plant"), 1);
    EXPECT_EQ(Store().GetTool(ToolName::Plant)->size(), 11u);
    // The eleventh entry is there but null, which keeps the places in this list equal to those of
    // the records.
    ASSERT_EQ(Store().allCraftedTools(ToolName::Plant).size(), 11u);
    for (std::size_t i = 0; i < 10; ++i) EXPECT_EQ(CraftObject(ToolName::Plant, i)->craftID, static_cast<int>(i));
    EXPECT_EQ(CraftObject(ToolName::Plant, 10), nullptr);

    // Every later record moves down by one, so the one named "Plant10" goes from number 10 to 9
    // and its sprite is then saved under "Plant9partsSprites".
    Store().RemoveTool(Store().GetTool(ToolName::Plant)->front(), ToolName::Plant);
    WorldManager::Instance()->SetGamePaused(true);
    EXPECT_EQ(OnDisk().Read("craftsCount", "PlantTool", 0, SaveSettings::Device()), 10);
    EXPECT_EQ(OnDisk().Read<std::vector<std::string>>("Plant9partsSprites", "PlantTool", {}, SaveSettings::Device()),
              std::vector<std::string>{"Plant10"});

    // Without an object, only the list and the file change.
    test::Probe::Journal().clear();
    Store().RemoveTool(Store().GetTool(ToolName::Plant)->back(), ToolName::Plant);
    EXPECT_THAT(test::Probe::Journal(), Not(Contains(HasSubstr("RemoveFromTheWorld")))) << "no object left the world";
    EXPECT_EQ(Store().allCraftedTools(ToolName::Plant).size(), 9u);
    // The object that was number 9 became 8 with the first removal, and taking away the last
    // record must leave it so.
    EXPECT_EQ(CraftObject(ToolName::Plant, 8)->craftID, 8);
    WorldManager::Instance()->SetGamePaused(true);
    EXPECT_EQ(OnDisk().Read("craftsCount", "PlantTool", 0, SaveSettings::Device()), 9);
}

TEST_F(ToolCraftsTest, ARecordWhosePoolGaveNoObjectKeepsItsPlaceSoEveryObjectKeepsItsRecordsNumber) {
    // One lamp object for two records: "L0" gets it and "L1" gets none. Set before LoadWorld, so
    // that the pool is made with this size.
    poolSizes["Lamp"] = 1;
    LoadWorld();
    const CraftInfoPtr first = Craft(ToolName::Lamp, "L0");
    Craft(ToolName::Lamp, "L1");
    EXPECT_EQ(engine::Log::Count("Failed to get new instance of Craft Lamp"), 1);
    Store().RemoveTool(first, ToolName::Lamp);
    Step();  // the copy is back in its pool
    // The object that "L0" gave back is free by now, so "L2" gets it.
    Craft(ToolName::Lamp, "L2");

    EXPECT_THAT(SpritesOf(Store().GetTool(ToolName::Lamp)), ElementsAre("L1", "L2"));
    // "L1" is now record 0 and still has an empty place. Were that place dropped, the object of
    // "L2" would stand at 0 while its record is number 1, and its place would be saved under the
    // wrong number.
    EXPECT_EQ(CraftObject(ToolName::Lamp, 0), nullptr);
    ASSERT_NE(CraftObject(ToolName::Lamp, 1), nullptr);
    EXPECT_EQ(CraftObject(ToolName::Lamp, 1)->craftID, 1) << "the number of its record";
    WorldManager::Instance()->SetGamePaused(true);
    EXPECT_EQ(OnDisk().Read("craftsCount", "LampTool", 0, SaveSettings::Device()), 2) << "the record stays saved";
}

TEST_F(ToolCraftsTest, BowlsAreRegisteredBeforeWhatTheyCarryIsReadAndEachObjectReadsItsPlaceBeforeItsSpawner) {
    LoadWorld();
    Craft(ToolName::Bowl);
    Craft(ToolName::Plant);
    test::TestCraft& plant = *CraftObject(ToolName::Plant, 0);
    // The plant is put into the bowl by hand, basket first, then the call that settles it there;
    // the step after it lets the carried place be cached before the reload.
    plant.parentBasket = CraftObject(ToolName::Bowl, 0)->GetComponentInChildren<Basket>();
    ASSERT_TRUE(plant.PlacedOnCarrier());
    Step();
    // Leaves out the calls made while building, so that the exact list below covers the reload
    // only.
    test::Probe::Journal().clear();

    PauseAndReload();
    ASSERT_NE(CraftObject(ToolName::Plant, 0), nullptr);
    // The plant can find its carrier again only if the bowl is already registered, which is why
    // bowls come first in the load.
    EXPECT_TRUE(CraftObject(ToolName::Plant, 0)->IsBeingCarried()) << "its bowl was known when it read its place";
    EXPECT_THAT(test::Probe::Journal(),
                ElementsAre("CraftedBowl.LoadSavedState 0", "spawner.LoadCraftFromInfo CraftedBowl",
                            "CraftedPlant.LoadSavedState 0", "spawner.LoadCraftFromInfo CraftedPlant",
                            "CraftedBowl.LoadSavedState 0", "CraftedPlant.LoadSavedState 0"))
        << "the store's reads, each before its spawner, then allDataLoaded's";
}

TEST_F(ToolCraftsTest, EveryAssemblyOfTheWorldListsEachCraftOnceAndRaisesAllDataLoadedOnce) {
    PutRecords(ToolName::Food, 2);
    PutRecords(ToolName::Instrument, 1);
    KillAndReload();
    EXPECT_EQ(allDataLoadedRaised, 1);
    AssembleAgain();
    AssembleAgain();
    // One from the reload and one from each of the two further assemblies.
    EXPECT_EQ(allDataLoadedRaised, 3);
    EXPECT_THAT(SpritesOf(Store().GetTool(ToolName::Food)), ElementsAre("Food0", "Food1"));
    // If an assembly added to the old lists instead of starting anew, two foods over three
    // assemblies would give 6.
    EXPECT_EQ(Store().allCraftedTools(ToolName::Food).size(), 2u);
    ASSERT_NE(CraftObject(ToolName::Instrument, 0), nullptr);
    EXPECT_EQ(CraftObject(ToolName::Instrument, 0)->name(), "CraftedstringsInstrument");
}

TEST_F(ToolCraftsTest, AFlushWithNothingChangedWritesNothing) {
    PutRecords(ToolName::Food, 2);
    KillAndReload();
    // Taken after the load, so that only writes by the three flushes below can change it: the
    // game's pause, leaving the game and the application's pause.
    const auto before = std::filesystem::last_write_time(saveFolder() / "FoodTool.json");
    WorldManager::Instance()->SetGamePaused(true);
    WorldManager::Instance()->SetExitingGame();
    engine().SetApplicationPaused(true);
    EXPECT_EQ(std::filesystem::last_write_time(saveFolder() / "FoodTool.json"), before);
    EXPECT_FALSE(std::filesystem::exists(saveFolder() / "CraftedFood.json")) << "no object file to rebuild";
}

TEST_F(ToolCraftsTest, AfterANewGameNoFlushBringsTheOldCraftsBack) {
    LoadWorld();
    Craft(ToolName::Plant);
    WorldManager::Instance()->SetGamePaused(true);
    // One plant is on disk and this one is not, so the new game must forget both what was saved
    // and what still waits to be saved.
    Craft(ToolName::Plant);  // left in memory only
    engine::SaveStore& saves = engine().saves();
    for (const std::string& file : saves.ListFiles()) saves.Delete(file, SaveSettings::Device());

    AssembleAgain();
    EXPECT_FALSE(Store().GetTool(ToolName::Plant));
    // Both ways of flushing are tried, since either one could write the old crafts back from
    // memory.
    WorldManager::Instance()->SetGamePaused(true);
    WorldManager::Instance()->SetExitingGame();
    EXPECT_THAT(OnDisk().ListFiles(), ElementsAre()) << "neither the kind's file nor the plants' file";
}

TEST_F(ToolCraftsTest, SpritesAreFoundByNameInTheKindsRowsOnly) {
    LoadWorld();
    CraftsManager& store = Store();
    // Plant has two rows, so the search must not stop at the first. "BunkBed" is listed for Plant
    // and for Balloon, which lets the last lookups show that each name is sought in its own rows
    // only.
    store.craftToolsSprites = {{ToolName::Food, {engine().sprites().Get("BookLumsa")}},
                               {ToolName::Plant, {engine().sprites().Get("BunkBed")}},
                               {ToolName::Plant, {engine().sprites().Get("HouseChair")}}};
    store.craftStorystartersSprites = {{WorldManager::StorystarterName::Balloon, {engine().sprites().Get("BunkBed")}}};
    ASSERT_NE(store.GetCraftSpriteByName(ToolName::Plant, "HouseChair"), nullptr);
    EXPECT_EQ(store.GetCraftSpriteByName(ToolName::Plant, "HouseChair")->name, "HouseChair") << "the second row too";
    EXPECT_EQ(store.GetCraftSpriteByName(ToolName::Plant, "BookLumsa"), nullptr) << "another kind's";
    EXPECT_NE(store.GetCraftSpriteByName(WorldManager::StorystarterName::Balloon, "BunkBed"), nullptr);
    // Birdhouse has no row at all, so the answer is null although Balloon has a sprite of that
    // name.
    EXPECT_EQ(store.GetCraftSpriteByName(WorldManager::StorystarterName::Birdhouse, "BunkBed"), nullptr);
    // Only the failed "BookLumsa" lookup counts here; the lookups that found a sprite log nothing.
    EXPECT_EQ(engine::Log::Count("No sprite with given name found in tool: Plant"), 1);
    EXPECT_EQ(engine::Log::Count("No sprite with given name found in tool: Birdhouse"), 1);
}

}  // namespace
