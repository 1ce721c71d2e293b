/*
 * Checks what the craft store saves about story starters, and what it restores and shows at the
 * next load. The usual path is to build something, flush by pausing the game, look at the keys on
 * disk, then reload and compare the store's answers with the calls noted in the probe's journal.
 * Machines are saved as a single flag, while part-by-part story starters also carry a CraftInfo
 * record. The journal gathers calls over the whole test, so it has to be emptied before the load
 * that is being judged.
 */
#include <gmock/gmock.h>

#include "platform/log/Log.h"
#include "tests/crafting/CraftStoreFixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using StorystarterName = WorldManager::StorystarterName;
using engine::SaveSettings;

// What the world's story starter of that type was told, as "<isAtLoadTime> <isNewCraft>".
std::vector<std::string> CallsOf(StorystarterName type) {
    std::vector<std::string> calls;
    // The entry "Bath.SetSpecificStorystarter 1 0" yields "1 0" for Bath. The dot and the blank
    // belong to the prefix, so only the arguments are left, in the order of the calls.
    const std::string prefix = engine::EnumString(type) + ".SetSpecificStorystarter ";
    for (const std::string& entry : test::Probe::Journal())
        if (entry.starts_with(prefix)) calls.push_back(entry.substr(prefix.size()));
    return calls;
}

class StorystartersStoreTest : public test::CraftStoreFixture {
protected:
    // The game stays paused afterwards, and a test may call this again without resuming and still
    // expect its newer changes on disk.
    void Flush() { WorldManager::Instance()->SetGamePaused(true); }
    void ReloadWithEmptyJournal() {
        // Emptied before the reload, so that calls made while building do not mix with those of
        // the load.
        test::Probe::Journal().clear();
        KillAndReload();
    }
};

struct MachineCase {
    const char* name;
    // Pointers to members let one test body build and query every machine in the table.
    void (CraftsManager::*make)();
    StorystarterName type;
    bool (CraftsManager::*built)() const;
    // The arguments expected from the reload alone; an empty list means that the story starter
    // must not be called.
    std::vector<std::string> loadCalls;
};

const MachineCase kMachines[] = {
    {"Bath", &CraftsManager::MakeBath, StorystarterName::Bath, &CraftsManager::isBathCrafted, {"1 0"}},
    {"JumpPillow", &CraftsManager::MakeJumpPillow, StorystarterName::JumpPillow, &CraftsManager::isJumpPillowCrafted,
     {"1 0"}},
    // Its world machine switches itself on; the load tells it nothing without a waiting seed.
    {"SeedMachine", &CraftsManager::MakeSeedMachine, StorystarterName::SeedMachine,
     &CraftsManager::isSeedMachineCrafted, {}},
};

class MachineStorystarterTest : public StorystartersStoreTest, public ::testing::WithParamInterface<MachineCase> {};

TEST_P(MachineStorystarterTest, AMachineBuiltSavesItsSingleKeyAndIsShownBuiltAtTheNextLoad) {
    const MachineCase& c = GetParam();
    LoadWorld();
    (Store().*c.make)();
    EXPECT_TRUE((Store().*c.built)());
    Flush();
    const std::string name = engine::EnumString(c.type);
    // For Bath, the file "BathStorystarter" must hold "BathisCrafted" and nothing more.
    EXPECT_THAT(KeysOnDisk(name + "Storystarter"), ElementsAre(name + "isCrafted"));

    ReloadWithEmptyJournal();
    EXPECT_TRUE((Store().*c.built)());
    EXPECT_EQ(CallsOf(c.type), c.loadCalls);
    EXPECT_FALSE(Store().isBirdhouseCrafted()) << "nothing else is built";
}

INSTANTIATE_TEST_SUITE_P(Machines, MachineStorystarterTest, ::testing::ValuesIn(kMachines),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StorystartersStoreTest, ASecondBirdhouseReplacesTheFirstRecordAndItsFileHoldsOnlyTheNewArrays) {
    LoadWorld();
    // This record has game positions and the second has none, so a file that was merged instead of
    // rebuilt would still show a key for them.
    const auto first = std::make_shared<CraftInfo>(std::vector<engine::SpritePtr>{engine().sprites().Get("BunkBed")},
                                                   std::vector<engine::Vector2>{{1, 2}});
    Store().ChangeBirdhouse(first);
    Flush();
    const auto second = std::make_shared<CraftInfo>();
    second->partsSprites = std::vector<std::string>{"Roof", "Door"};
    second->partsUIPositions = std::vector<engine::Vector2>{{3, 4}, {5, 6}};
    Store().ChangeBirdhouse(second);
    // Compares pointers: the store must hand back the very record it was given.
    EXPECT_EQ(Store().GetStoryStarter(StorystarterName::Birdhouse), second);
    EXPECT_TRUE(second->isSpawned) << "handed over means placed";
    Flush();
    EXPECT_THAT(KeysOnDisk("BirdhouseStorystarter"),
                ElementsAre("BirdhouseisCrafted", "BirdhousepartsSprites", "BirdhousepartsUIPositions"));

    ReloadWithEmptyJournal();
    const CraftInfoPtr loaded = Store().GetStoryStarter(StorystarterName::Birdhouse);
    ASSERT_NE(loaded, nullptr);
    // The reload makes a new record from the file, so here the contents are compared and not the
    // pointers.
    EXPECT_EQ(loaded->partsSprites, second->partsSprites);
    EXPECT_EQ(loaded->partsUIPositions, second->partsUIPositions);
    EXPECT_FALSE(loaded->partsGamePositions) << "the first one's positions are gone";
    EXPECT_THAT(CallsOf(StorystarterName::Birdhouse), ElementsAre("1 0"));
}

TEST_F(StorystartersStoreTest, OnlyThePartByPartStorystartersHaveRecords) {
    LoadWorld();
    for (StorystarterName unbuilt : {StorystarterName::Birdhouse, StorystarterName::Microphone,
                                     StorystarterName::Balloon, StorystarterName::SandSculpture})
        EXPECT_EQ(Store().GetStoryStarter(unbuilt), nullptr);
    // Must come before the question about the Bath, which does log a line because a machine has no
    // record even when built.
    EXPECT_TRUE(engine::Log::Lines().empty()) << "not built is no fault";
    Store().MakeBath();
    EXPECT_EQ(Store().GetStoryStarter(StorystarterName::Bath), nullptr);
    EXPECT_EQ(engine::Log::Count("Story starter name is not existing"), 1);
}

TEST_F(StorystartersStoreTest, TheWaitingSeedIsSavedAsItsKindAndShownInTheMachineAtTheNextLoad) {
    LoadWorld();
    Store().MakeSeedMachine();
    Store().MakeSeed(Seed::Type::GreenRed);
    EXPECT_TRUE(Store().isSeedCrafted());
    Flush();

    ReloadWithEmptyJournal();
    EXPECT_TRUE(Store().isSeedMachineCrafted());
    EXPECT_TRUE(Store().isSeedCrafted());
    EXPECT_EQ(Store().GetSeedMachineSeed(), Seed::Type::GreenRed);
    // Without a seed the same load makes no call at all, as the SeedMachine row of kMachines
    // expects.
    EXPECT_THAT(CallsOf(StorystarterName::SeedMachine), ElementsAre("0 0")) << "told of the waiting seed only";
}

TEST_F(StorystartersStoreTest, AStorystarterMissingFromTheWorldIsBuiltAllTheSameWithAWarning) {
    // Set before LoadWorld, because it decides which story starters the world is given.
    storystartersInWorld = {StorystarterName::Bath};
    LoadWorld();
    Store().ChangeBallon(std::make_shared<CraftInfo>());
    Store().MakeBath();
    Flush();

    ReloadWithEmptyJournal();
    EXPECT_TRUE(Store().isBalloonCrafted());
    EXPECT_NE(Store().GetStoryStarter(StorystarterName::Balloon), nullptr);
    EXPECT_EQ(engine::Log::Count("The Balloon story starter is built, but the world has none to show it"), 1);
    EXPECT_THAT(CallsOf(StorystarterName::Bath), ElementsAre("1 0")) << "the one in the world is told";
}

TEST_F(StorystartersStoreTest, AWrongTypedArrayOfARecordReadsAbsentAndTheFileIsStoredAnew) {
    Put("MicrophoneStorystarter", "MicrophoneisCrafted", true);
    Put("MicrophoneStorystarter", "MicrophonepartsSprites", std::vector<std::string>{"Horn"});
    // A number where a list of positions belongs. Only this field may be lost: the sprites and the
    // built flag in the same file must survive.
    Put("MicrophoneStorystarter", "MicrophonepartsGamePositions", 3);
    KillAndReload();
    const CraftInfoPtr microphone = Store().GetStoryStarter(StorystarterName::Microphone);
    ASSERT_NE(microphone, nullptr);
    EXPECT_EQ(microphone->partsSprites, std::vector<std::string>{"Horn"});
    EXPECT_FALSE(microphone->partsGamePositions);
    EXPECT_EQ(engine::Log::Count("Craft file 'MicrophoneStorystarter' is damaged"), 1);
    EXPECT_TRUE(std::filesystem::exists(saveFolder() / "MicrophoneStorystarter.json.damaged"));
    // The file is kept aside under its ".damaged" name, and the one written in its place no longer
    // has the unreadable key.
    EXPECT_THAT(KeysOnDisk("MicrophoneStorystarter"), ElementsAre("MicrophoneisCrafted", "MicrophonepartsSprites"));
    EXPECT_TRUE(Store().isMicrophoneCrafted());
}

TEST_F(StorystartersStoreTest, ALoadForgetsWhatAnEarlierWorldOfTheRunBuiltWhenItsFilesAreGone) {
    LoadWorld();
    Store().MakeBath();
    Store().MakeSeed(Seed::Type::Carrot);
    Flush();
    engine::SaveStore& saves = engine().saves();
    // Only the files go; the bath and the seed are still in the memory of this run when the world
    // is assembled again.
    for (const std::string& file : saves.ListFiles()) saves.Delete(file, SaveSettings::Device());
    test::Probe::Journal().clear();

    AssembleAgain();
    EXPECT_FALSE(Store().isBathCrafted());
    EXPECT_FALSE(Store().isSeedCrafted());
    EXPECT_THAT(test::Probe::Journal(), IsEmpty());
    // A flush after a fresh change shows that just the new pillow is written and that neither the
    // bath nor the seed comes back with it.
    Store().MakeJumpPillow();
    Flush();
    EXPECT_THAT(OnDisk().ListFiles(), ElementsAre("JumpPillowStorystarter"));
}

}  // namespace
