/*
 * Builds the save folder of an earlier run, loads the world from it twice and then removes one
 * craft. WriteEarlierRun has to come before the first LoadScene, because it restarts the engine
 * after putting the files on disk. ExpectTheEarlierRunsCrafts runs after both world loads and
 * expects the same store each time. FilesOnDisk is called before and after the removal, so that
 * the food file can be shown to change while the others keep their contents.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <iterator>
#include <map>

#include <nlohmann/json.hpp>

#include "core/save/ObjectPooler.h"
#include "core/world/WorldManagerNames.h"
#include "crafting/store/CraftsManager.h"
#include "objects/garden/GardenNames.h"
#include "platform/log/Log.h"
#include "platform/storage/SaveStore.h"
#include "tests/support/EngineFixture.h"

namespace {

using ::testing::ElementsAre;
using ToolName = WorldManager::ToolName;
using StorystarterName = WorldManager::StorystarterName;
using engine::SaveSettings;

// The game's own "Preload" and "World" with its parts; only the main menu is a stand-in.
class RealWorldCraftsTest : public test::EngineFixture {
protected:
    // The base fixture goes first because the lines below already use engine().
    void SetUp() override {
        EngineFixture::SetUp();
        engine().scenes().RegisterSceneText("MainMenu", R"({"objects": [{"name": "Menu"}]})");
        WorldManager::allDataLoaded.Subscribe(this, [this] { ++allDataLoadedRaised; });
    }
    void TearDown() override {
        // The subscribed lambda holds this, while the event is static, so it has to be removed
        // before the fixture is gone.
        WorldManager::allDataLoaded.Unsubscribe(this);
        EngineFixture::TearDown();
    }

    void LoadScene(const char* name) {
        engine().scenes().LoadScene(name, engine::LoadSceneMode::Single);
        StepUntilScenesSettled();
    }
    CraftsManager& Store() { return *CraftsManager::Instance(); }

    // Values go in with the cache settings. WriteEarlierRun therefore calls Store for each file
    // name afterwards.
    template <engine::Saveable T>
    void Put(const std::string& file, const std::string& key, T&& value) {
        engine().saves().Write(key, std::forward<T>(value), file, SaveSettings::Cache());
    }
    // Records whose one sprite is named "<kind><n>".
    void PutRecords(ToolName kind, int count) {
        // With Wee and a count of 1, the file "WeeTool" gets "Wee0isSpawned" = true,
        // "Wee0partsSprites" = ["Wee0"] and "craftsCount" = 1. Naming the sprite after its index
        // lets the test see later which record has moved to which number.
        const std::string text = engine::EnumString(kind);
        for (int n = 0; n < count; ++n) {
            Put(text + "Tool", text + std::to_string(n) + "isSpawned", true);
            Put(text + "Tool", text + std::to_string(n) + "partsSprites", std::vector<std::string>{text + std::to_string(n)});
        }
        Put(text + "Tool", "craftsCount", count);
    }
    // The save folder of an earlier run: six tool files and a seventh that is not JSON, the bath, a
    // built birdhouse, the seed machine with a seed waiting, picked fruit and a harvested carrot.
    void WriteEarlierRun() {
        // These counts are repeated in ExpectTheEarlierRunsCrafts, so the two tables have to
        // change together. Mask is left out because its file is written as plain text further
        // down.
        const std::map<ToolName, int> records{{ToolName::Plant, 2}, {ToolName::Wee, 1}, {ToolName::Food, 3},
                                              {ToolName::Lamp, 1},  {ToolName::Bowl, 1}, {ToolName::Instrument, 2}};
        for (const auto& [kind, count] : records) PutRecords(kind, count);
        Put("BathStorystarter", "BathisCrafted", true);
        Put("BirdhouseStorystarter", "BirdhouseisCrafted", true);
        Put("BirdhouseStorystarter", "BirdhousepartsSprites", std::vector<std::string>{"Roof", "Door"});
        Put("SeedMachineStorystarter", "SeedMachineisCrafted", true);
        Put("SeedMachineStorystarter", "SeedMachineseedType", static_cast<int>(Seed::Type::OrangeGreen));
        Put("SeedMachineStorystarter", "SeedMachineseedTypeisSeedCrafted", true);
        Put("RedFruit", "RedFruitCount", 2);
        Put("Carrot", "CarrotCount", 1);
        // A file name used with Put above has to be listed here as well, including the six that
        // PutRecords forms from the kind and "Tool".
        for (const char* file : {"PlantTool", "WeeTool", "FoodTool", "LampTool", "BowlTool", "InstrumentTool",
                                        "BathStorystarter", "BirdhouseStorystarter", "SeedMachineStorystarter",
                                        "RedFruit", "Carrot"})
            engine().saves().Store(file);
        // Written past the save store, since the text must not be JSON. The temporary stream
        // closes at the end of this statement, so the text is on disk before the restart.
        std::ofstream(saveFolder() / "MaskTool.json") << "Mask0partsSprites: leaf";
        Restart();
        engine().scenes().RegisterSceneText("MainMenu", R"({"objects": [{"name": "Menu"}]})");
    }

    // Contents are keyed by the full file name, as in "FoodTool.json". Comparing parsed JSON
    // instead of text means that spacing and the order of keys make no difference.
    std::map<std::string, nlohmann::json> FilesOnDisk() const {
        std::map<std::string, nlohmann::json> files;
        for (const auto& entry : std::filesystem::directory_iterator(saveFolder())) {
            std::ifstream in(entry.path());
            const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            // The last argument turns exceptions off, so text that is not JSON gives a discarded
            // value, which is replaced by the raw text below.
            const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
            // What is not JSON (the damaged file kept aside) is compared as it is.
            files[entry.path().filename().string()] = parsed.is_discarded() ? nlohmann::json(text) : parsed;
        }
        return files;
    }

    void ExpectTheEarlierRunsCrafts() {
        const std::map<ToolName, std::size_t> records{{ToolName::Plant, 2}, {ToolName::Wee, 1}, {ToolName::Food, 3},
                                                      {ToolName::Lamp, 1},  {ToolName::Bowl, 1}, {ToolName::Instrument, 2}};
        for (const auto& [kind, count] : records) {
            SCOPED_TRACE(engine::EnumString(kind));
            // A failed ASSERT leaves this helper but not the test that called it, which carries on
            // with its next line.
            ASSERT_TRUE(Store().GetTool(kind));
            EXPECT_EQ(Store().GetTool(kind)->size(), count);
            EXPECT_EQ(Store().allCraftedTools(kind).size(), count) << "one place per record";
            for (const auto& craft : Store().allCraftedTools(kind)) EXPECT_TRUE(craft) << "each with its object";
        }
        // The file that could not be read leaves no list of masks at all, not an empty one.
        EXPECT_FALSE(Store().GetTool(ToolName::Mask));
        EXPECT_TRUE(Store().isBathCrafted());
        EXPECT_TRUE(Store().isBirdhouseCrafted());
        EXPECT_TRUE(Store().isSeedMachineCrafted());
        EXPECT_TRUE(Store().isSeedCrafted());
        EXPECT_EQ(Store().GetSeedMachineSeed(), Seed::Type::OrangeGreen);
        EXPECT_FALSE(Store().isBalloonCrafted() || Store().isJumpPillowCrafted() || Store().isMicrophoneCrafted() ||
                     Store().isSandSculptureCrafted());
        // Stops here when there is no birdhouse record, as the next line dereferences it.
        ASSERT_NE(Store().GetStoryStarter(StorystarterName::Birdhouse), nullptr);
        EXPECT_THAT(*Store().GetStoryStarter(StorystarterName::Birdhouse)->partsSprites, ElementsAre("Roof", "Door"));
    }

    // Goes up by one with each raise of the event: 1 after the first world load, 2 after the
    // second.
    int allDataLoadedRaised = 0;
};

TEST_F(RealWorldCraftsTest, TheWorldLoadsAnEarlierRunsCraftsKeepsTheDamagedFileAsideAndRenumbersOnlyTheKindChanged) {
    WriteEarlierRun();
    LoadScene("Preload");
    LoadScene("World");
    ASSERT_NE(WorldManager::Instance(), nullptr);
    EXPECT_EQ(allDataLoadedRaised, 1);
    ExpectTheEarlierRunsCrafts();
    EXPECT_EQ(engine::Log::Count("Save file 'MaskTool'"), 1);
    EXPECT_TRUE(std::filesystem::exists(saveFolder() / "MaskTool.json.damaged"));
    EXPECT_FALSE(std::filesystem::exists(saveFolder() / "MaskTool.json"));
    // The crafted kinds have their pools in the world; until the story starters and produce are in
    // it too, their pools and story starters are missing; everything stays saved.
    EXPECT_EQ(engine::Log::Count("Failed to get new instance of Craft"), 0);
    EXPECT_EQ(engine::Log::Count("The Bath story starter is built, but the world has none to show it"), 1);
    EXPECT_EQ(engine::Log::Count("The Birdhouse story starter is built, but the world has none to show it"), 1);
    EXPECT_EQ(engine::Log::Count("The SeedMachine story starter is built, but the world has none to show it"), 1);
    // One line is expected although "RedFruitCount" was saved as 2.
    EXPECT_EQ(engine::Log::Count("Failed to get new instance of Fruit"), 1);
    EXPECT_EQ(engine::Log::Count("Failed to get new instance of Vegetable"), 1);

    // Cleared so that the counts below cover the second load alone.
    engine::Log::Clear();
    LoadScene("World");
    EXPECT_EQ(allDataLoadedRaised, 2);
    ExpectTheEarlierRunsCrafts();
    EXPECT_EQ(engine::Log::Count("Save file 'MaskTool'"), 0) << "set aside for good";

    // Taken after both loads, so that whatever loading itself writes is already part of the
    // comparison.
    const auto before = FilesOnDisk();
    const auto food = Store().GetTool(ToolName::Food);
    Store().RemoveTool(food->front(), ToolName::Food);
    // The second snapshot is taken after the pause, and the removal is expected to be in the file
    // by then.
    WorldManager::Instance()->SetGamePaused(true);
    const auto after = FilesOnDisk();
    // Goes by the earlier files: each must still exist, and those other than the food file must
    // hold the same contents, the damaged one included.
    for (const auto& [file, contents] : before) {
        SCOPED_TRACE(file);
        ASSERT_TRUE(after.contains(file));
        if (file != "FoodTool.json") {
            EXPECT_EQ(after.at(file), contents);
        }
    }
    // Food0, Food1 and Food2 were saved and the first was removed. The other two move down one
    // number, so index 0 now holds sprite "Food1" and index 1 holds "Food2". The count drops to 2,
    // and the old keys of index 2 must be gone.
    const nlohmann::json& foodFile = after.at("FoodTool.json");
    EXPECT_EQ(foodFile.at("craftsCount").at("value"), 2);
    EXPECT_EQ(foodFile.at("Food0partsSprites").at("value"), nlohmann::json::array({"Food1"}));
    EXPECT_EQ(foodFile.at("Food1partsSprites").at("value"), nlohmann::json::array({"Food2"}));
    EXPECT_FALSE(foodFile.contains("Food2isSpawned"));
}

}  // namespace
