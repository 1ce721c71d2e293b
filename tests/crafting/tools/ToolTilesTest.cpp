/*
 * Runs the food workshop through whole play sequences: craft records go into the saves, the world
 * is loaded, a key opens the workshop, and finger taps or direct controller calls act on its
 * tiles. Results are read from both ends, the tiles on the page and the crafts manager's list, and
 * since both yield topping x values the two lists compare directly. The remaining checks count
 * sounds and look at which scenes are still loaded. Records are written before LoadWorld, spawners
 * are added after it, and the workshop is opened last, because its key and keyhole belong to the
 * world.
 */
#include <gtest/gtest.h>

#include "core/save/SessionManager.h"
#include "crafting/store/CraftsManager.h"
#include "crafting/tools/ComplexTile.h"
#include "crafting/tools/ToolManager.h"
#include "crafting/tools/ToolTile.h"
#include "objects/keys/Keyhole.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/FingerEvent.h"
#include "platform/log/Log.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InterfaceLayout.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "tests/support/KeyFixture.h"

namespace {

using Tool = WorldManager::ToolName;

// The real food workshop over the tiny world of the keys. Food craft n (from 1) is a base and one
// topping, the topping at x = n on the making page, so a tile tells which craft it shows.
class ToolTilesTest : public test::KeyFixture {
protected:
    void SetUp() override {
        KeyFixture::SetUp();
        // Comes after the base set-up, so whatever that left in foodTool is gone before a test
        // writes its own crafts.
        foodTool.clear();
    }

    // Keys count from 0 but toppings from 1, which keeps x = 0 free to mean an empty tile.
    // PutFoodCrafts(2) writes Food0... with x = 1, Food1... with x = 2 and a craftsCount of 2;
    // PutFoodCrafts(0) writes the count alone.
    void PutFoodCrafts(int crafts) {
        auto& saves = engine().saves();
        const auto cache = engine::SaveSettings::Cache();
        for (int n = 0; n < crafts; ++n) {
            const std::string prefix = "Food" + std::to_string(n);
            saves.Write(prefix + "isSpawned", true, "FoodTool", cache);
            // The base comes first and has no position of its own, so the sprite list is one
            // longer than the position lists below.
            saves.Write(prefix + "partsSprites", std::vector<std::string>{"FoodBaseRound", "FoodTopTomato"}, "FoodTool", cache);
            saves.Write(prefix + "partsUIPositions", std::vector<engine::Vector2>{{float(n + 1), 0}}, "FoodTool", cache);
            saves.Write(prefix + "partsGamePositions", std::vector<engine::Vector2>{{0, 0}}, "FoodTool", cache);
        }
        saves.Write("craftsCount", crafts, "FoodTool", cache);
        // Stored once at the end, when the count and the records it covers agree.
        saves.Store("FoodTool");
    }

    // A tool spawner of that kind in the world, so a removal reaches the store.
    void AddSpawner(Tool kind) {
        const std::string name(engine::EnumName(kind));
        // The name serves twice: Tool::Food gives an object FoodSpawner whose toolName is Food.
        // Additive loading keeps the world that is already there.
        LoadSceneText("Spawners", R"({"objects": [{"name": ")" + name + R"(Spawner", "components": [
            {"type": "ToolCraftSpawner", "toolName": ")" + name + R"("}]}]})",
                      engine::LoadSceneMode::Additive);
    }

    // Goes through key and keyhole as a player would, so LoadWorld must have run. A missing
    // controller throws because gtest's fatal assertions work only in functions returning void,
    // and there would be no object to return a reference to.
    ToolManager& Open() {
        EXPECT_TRUE(ToolKeyhole(Tool::Food).OpenTool(ToolKey(Tool::Food)));
        // The workshop scene arrives over later frames; its controller is looked up only once
        // loading has settled.
        StepUntilScenesSettled();
        auto* manager = engine().FindObjectOfType<ToolManager>();
        if (!manager) throw std::runtime_error("the food workshop has no controller");
        // What drawing a frame does first: the tiles take their places in their row.
        engine::ApplyInterfaceLayout(engine());
        return *manager;
    }

    void TapAt(const engine::RectTransform& element) {
        // Read once, so the finger lifts where it went down even if the element moves in between.
        // Each event gets its own step, which makes the tap a press in one frame and a release in
        // a later one.
        const engine::Vector2 at = element.ScreenRect().center();
        engine::QueueFingerEvent(engine(), {engine::FingerEvent::Kind::Down, 0, at});
        Step();
        engine::QueueFingerEvent(engine(), {engine::FingerEvent::Kind::Up, 0, at});
        Step();
    }

    // The button hangs under the tile's stage image, not under the tile itself. A failed ASSERT
    // here leaves only this helper; the calling test runs on.
    void TapDelete(const ToolTile& tile) {
        engine::Transform* button = tile.stageImage->transform().Find("DeleteButton");
        ASSERT_NE(button, nullptr);
        TapAt(*button->object().GetComponent<engine::RectTransform>());
    }

    // The craft each tile shows, by its topping's x (0: empty).
    static std::vector<int> Shown(const ToolManager& manager) {
        std::vector<int> shown;
        for (const auto& tile : manager.tiles()) {
            const CraftInfoPtr& record = tile->GetCraftData();
            // A tile counts as filled only when it says so and its picture is on, so one that
            // holds a record but hides its image reads as 0.
            const bool filled = !tile->isEmpty() && tile->stageImage->activeSelf();
            shown.push_back(filled && record && record->partsUIPositions ? int((*record->partsUIPositions)[0].x) : 0);
        }
        return shown;
    }

    // The manager's own list, in its order, whatever the tiles show. Unlike Shown it has no
    // fallback for absent positions, so each record must have at least one.
    static std::vector<int> Stored() {
        std::vector<int> stored;
        for (const CraftInfoPtr& record : CraftsManager::Instance()->allToolCraftsInfo(Tool::Food))
            stored.push_back(int((*record->partsUIPositions)[0].x));
        return stored;
    }

    // Also false once the workshop is unloaded, as no controller is found then.
    bool MakingPageOpen() {
        const ToolManager* manager = engine().FindObjectOfType<ToolManager>();
        return manager && manager->craftMakingCanvas->object().activeSelf();
    }
    // Moves the engine on by a second before looking, so anything pending at the call progresses
    // too. At rest the star's scale is 1; the margin up to 1.02 keeps rounding from passing as a
    // pulse.
    bool StarPulses() {
        StepSeconds(1);
        return Get<engine::Transform>("Star").localScale().x > 1.02f;
    }
};

struct RecordsCase {
    int records;
    std::vector<int> shown;
    // True below ten records; the button and the star are both held to it.
    bool roomForOne;
};

class TilesByRecordsTest : public ToolTilesTest, public ::testing::WithParamInterface<RecordsCase> {};

TEST_P(TilesByRecordsTest, TheTilesShowTheRecordsInOrderAndTenCountAsFull) {
    PutFoodCrafts(GetParam().records);
    LoadWorld();
    const ToolManager& manager = Open();
    // Fatal, because tiles are indexed further down.
    ASSERT_EQ(manager.tiles().size(), 10u);
    EXPECT_EQ(Shown(manager), GetParam().shown);
    EXPECT_EQ(Get<engine::ScrollRect>("TileScroll").enabled(), GetParam().records > 0) << "scrolls only with crafts";
    EXPECT_EQ(Get<engine::Button>("NewCraftButton").interactable, GetParam().roomForOne);
    EXPECT_EQ(StarPulses(), GetParam().roomForOne);
    // A cast to a reference throws std::bad_cast on a tile of another type, so a wrong template
    // fails here and not through a null pointer.
    const ComplexTile& first = dynamic_cast<const ComplexTile&>(*manager.tiles()[0]);
    ASSERT_EQ(first.parts().size(), 10u);
    // Part names count from 1 while the list counts from 0.
    EXPECT_EQ(first.parts()[9]->object().name(), "Part_10");
    EXPECT_FALSE(engine::Log::Contains("No sprite with given name")) << "every part of the records is known";
}

// The record count becomes the test's name suffix, and gtest needs those unique, so two cases
// cannot share a count.
INSTANTIATE_TEST_SUITE_P(
    Records, TilesByRecordsTest,
    ::testing::Values(RecordsCase{0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, true},
                      RecordsCase{5, {1, 2, 3, 4, 5, 0, 0, 0, 0, 0}, true},
                      RecordsCase{10, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, false},
                      // One beyond the tiles: ten shown, the kind full, none lost from the store.
                      RecordsCase{11, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, false}),
    [](const auto& info) { return std::to_string(info.param.records); });

TEST_F(ToolTilesTest, EnabledAgainTheControllerKeepsItsTenTilesAndShowsTheStoreAsItIsNow) {
    PutFoodCrafts(3);
    LoadWorld();
    ToolManager& manager = Open();
    manager.SetEnabled(false);
    // Taken straight from the manager while the controller is off, so no tile hears of it and no
    // spawner is needed. Only a fresh read on enabling can turn 1, 2, 3 into 2, 3.
    CraftsManager::Instance()->RemoveTool(CraftsManager::Instance()->allToolCraftsInfo(Tool::Food)[0], Tool::Food);
    manager.SetEnabled(true);
    EXPECT_EQ(manager.tiles().size(), 10u);
    // The child count catches tiles that were rebuilt and left behind under the row, which the
    // size of the list alone would not show.
    EXPECT_EQ(manager.tiles()[0]->transform().parent()->childCount(), 11) << "ten tiles and the hidden template";
    EXPECT_EQ(Shown(manager), (std::vector<int>{2, 3, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(ToolTilesTest, AFoodTileDrawsTheBaseAndTheToppingWhereTheChildPutIt) {
    PutFoodCrafts(3);
    LoadWorld();
    const ToolManager& manager = Open();
    const auto& tile = dynamic_cast<const ComplexTile&>(*manager.tiles()[2]);
    // Fatal, since the names are read through these sprites next.
    ASSERT_TRUE(tile.baseParts[0]->sprite && tile.parts()[0]->sprite);
    EXPECT_EQ(tile.baseParts[0]->sprite->name, "FoodBaseRound");
    EXPECT_TRUE(tile.baseParts[0]->enabled());
    EXPECT_TRUE(tile.parts()[0]->object().activeSelf());
    EXPECT_EQ(tile.parts()[0]->sprite->name, "FoodTopTomato");
    // The third craft was saved with x = 3 on the making page, and the tile draws positions at 0.7
    // of that, so 2.1.
    EXPECT_FLOAT_EQ(tile.parts()[0]->GetComponent<engine::RectTransform>()->anchoredPosition.x, 3 * 0.7f);
    // The record has one topping, so the second part stays hidden.
    EXPECT_FALSE(tile.parts()[1]->object().activeSelf());
}

TEST_F(ToolTilesTest, DeletingTheFirstOfFiveMovesTheOthersForwardWithASoundPerTileAndOneRemoval) {
    PutFoodCrafts(5);
    LoadWorld();
    AddSpawner(Tool::Food);
    const ToolManager& manager = Open();
    // Played is compared with this earlier count, so only sounds caused by the delete are
    // measured.
    const int sounds = Played("deleteFoodButton");
    TapDelete(*manager.tiles()[0]);
    EXPECT_EQ(Shown(manager), (std::vector<int>{2, 3, 4, 5, 0, 0, 0, 0, 0, 0}));
    // Tiles 1 to 4 each take their neighbour's craft and tile 5 becomes empty, which makes five
    // changes for one tap.
    EXPECT_EQ(Played("deleteFoodButton") - sounds, 5) << "once per tile that changed";
    int playing = 0;
    // Each comparison adds 1 or 0, counting the sources that are sounding at this moment and not
    // those that have ever played.
    for (engine::AudioSource* source : engine().FindObjectsOfType<engine::AudioSource>())
        playing += source->object().name() == "deleteFoodButton" && source->isPlaying();
    EXPECT_EQ(playing, 5) << "the catalogue has sources for all of them at once";
    EXPECT_EQ(Stored(), (std::vector<int>{2, 3, 4, 5})) << "craft 1 left the store, once";
    // The saved count must follow the removal, from 5 to 4. The default of 0 would show up as a
    // failure if the key were gone.
    EXPECT_EQ(engine().saves().Read("craftsCount", "FoodTool", 0, engine::SaveSettings::Cache()), 4);
}

TEST_F(ToolTilesTest, DeletingTheOnlyCraftEmptiesItsTileWithOneSound) {
    PutFoodCrafts(1);
    LoadWorld();
    AddSpawner(Tool::Food);
    const ToolManager& manager = Open();
    const int sounds = Played("deleteFoodButton");
    TapDelete(*manager.tiles()[0]);
    EXPECT_EQ(Shown(manager)[0], 0);
    // Nothing stands behind the only craft, so just its own tile changes.
    EXPECT_EQ(Played("deleteFoodButton") - sounds, 1);
    EXPECT_TRUE(Stored().empty());
}

// Which spawners the world has decides whether the store lets the craft go.
struct SpawnersCase {
    const char* name;
    std::vector<Tool> spawners;
    bool isRemoved;
    // Expected only when the world has no spawner of any kind; with just a lamp spawner the craft
    // stays too, but without this message.
    bool logsNone;
};

class RemovalBySpawnersTest : public ToolTilesTest, public ::testing::WithParamInterface<SpawnersCase> {};

TEST_P(RemovalBySpawnersTest, TheStoreLetsTheCraftGoOnlyWithASpawnerOfItsKind) {
    PutFoodCrafts(2);
    LoadWorld();
    for (Tool kind : GetParam().spawners) AddSpawner(kind);
    const ToolManager& manager = Open();
    TapDelete(*manager.tiles()[0]);
    EXPECT_EQ(Shown(manager)[0], 2) << "the tile moves on in every case";
    // Tiles and store may disagree here: without a food spawner the first tile already shows craft
    // 2 while the store still holds 1 and 2.
    EXPECT_EQ(Stored(), (GetParam().isRemoved ? std::vector<int>{2} : std::vector<int>{1, 2}));
    EXPECT_EQ(engine::Log::Contains("No toolcraft objects are found in the world"), GetParam().logsNone);
}

// OwnKind has a lamp spawner as well, so another kind being present must not stop the removal.
INSTANTIATE_TEST_SUITE_P(Spawners, RemovalBySpawnersTest,
                         ::testing::Values(SpawnersCase{"None", {}, false, true},
                                           SpawnersCase{"OtherKind", {Tool::Lamp}, false, false},
                                           SpawnersCase{"OwnKind", {Tool::Lamp, Tool::Food}, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ToolTilesTest, AtTenTheButtonIsInertAndStillUntilACraftIsDeleted) {
    PutFoodCrafts(10);
    LoadWorld();
    AddSpawner(Tool::Food);
    const ToolManager& manager = Open();
    TapAt(Get<engine::RectTransform>("NewCraftButton"));
    EXPECT_FALSE(MakingPageOpen()) << "an inert button starts nothing";
    EXPECT_FALSE(StarPulses());
    TapDelete(*manager.tiles()[2]);
    // Room is noticed at the delete itself; the workshop is not reopened.
    EXPECT_TRUE(Get<engine::Button>("NewCraftButton").interactable);
    EXPECT_TRUE(StarPulses());
    EXPECT_EQ(Stored(), (std::vector<int>{1, 2, 4, 5, 6, 7, 8, 9, 10}));
}

TEST_F(ToolTilesTest, ADeleteOnAnEmptyTileOrWhileMakingACraftDoesNothing) {
    PutFoodCrafts(2);
    LoadWorld();
    AddSpawner(Tool::Food);
    ToolManager& manager = Open();
    const int sounds = Played("deleteFoodButton");
    // Two crafts fill tiles 0 and 1, so tile 5 is empty. The next call goes to the controller
    // directly, with a null record, to check that it also refuses without the tile's help.
    manager.tiles()[5]->DeleteCraftImage();
    manager.RemoveTile(manager.tiles()[5].Get(), nullptr, true);
    EXPECT_EQ(Played("deleteFoodButton"), sounds);

    TapAt(Get<engine::RectTransform>("NewCraftButton"));
    ASSERT_TRUE(MakingPageOpen());
    EXPECT_EQ(Played("Tool_newButton"), 1);
    // This tile does hold a craft, so the open making page is the only reason for the delete to be
    // ignored.
    manager.tiles()[0]->DeleteCraftImage();
    EXPECT_EQ(Played("deleteFoodButton"), sounds);
    EXPECT_EQ(Shown(manager)[0], 1);
    EXPECT_EQ(Stored(), (std::vector<int>{1, 2}));
}

TEST_F(ToolTilesTest, ADamagedRecordShowsWhatItCanAndCanStillBeDeleted) {
    PutFoodCrafts(1);
    auto& saves = engine().saves();
    const auto cache = engine::SaveSettings::Cache();
    // Three placed parts named, positions for two, one name the store does not know.
    saves.Write("Food0partsSprites", std::vector<std::string>{"FoodBaseRound", "FoodTopOlive", "NoSuchTopping", "FoodTopBasil"},
                "FoodTool", cache);
    // With the base name taken off, olive, the unknown name and basil are left for two positions,
    // so min(3, 2) = 2 parts are shown and basil is dropped.
    saves.Write("Food0partsUIPositions", std::vector<engine::Vector2>{{1, 0}, {2, 0}}, "FoodTool", cache);
    // The second craft names no sprites at all.
    saves.Write("Food1isSpawned", true, "FoodTool", cache);
    saves.Write("Food1partsUIPositions", std::vector<engine::Vector2>{{5, 0}}, "FoodTool", cache);
    // Raises the count from 1 to 2, so that the second record is read as well.
    saves.Write("craftsCount", 2, "FoodTool", cache);
    saves.Store("FoodTool");
    LoadWorld();
    AddSpawner(Tool::Food);
    const ToolManager& manager = Open();

    const auto& damaged = dynamic_cast<const ComplexTile&>(*manager.tiles()[0]);
    EXPECT_TRUE(damaged.parts()[0]->object().activeSelf());
    ASSERT_TRUE(damaged.parts()[0]->sprite);
    EXPECT_EQ(damaged.parts()[0]->sprite->name, "FoodTopOlive");
    EXPECT_TRUE(damaged.parts()[1]->object().activeSelf());
    EXPECT_FALSE(damaged.parts()[1]->enabled()) << "an unknown sprite leaves its image off, not a plain rectangle";
    EXPECT_FALSE(damaged.parts()[2]->object().activeSelf()) << "no position for the third: read up to the shorter";

    const auto& nameless = dynamic_cast<const ComplexTile&>(*manager.tiles()[1]);
    EXPECT_TRUE(nameless.stageImage->activeSelf());
    EXPECT_FALSE(nameless.baseParts[0]->enabled()) << "an absent list reads as empty";
    EXPECT_FALSE(nameless.parts()[0]->object().activeSelf());

    TapDelete(damaged);
    EXPECT_EQ(Stored(), (std::vector<int>{5}));
    // The nameless craft has moved into the first tile, which must hold the record that is now
    // first in the store.
    EXPECT_TRUE(manager.tiles()[0]->GetCraftData() == CraftsManager::Instance()->allToolCraftsInfo(Tool::Food)[0]);
    // This tile drew a round base until the delete. A record without sprites must switch that
    // image off, not leave the old picture standing.
    EXPECT_FALSE(manager.tiles()[0]->baseParts[0]->enabled());
}

TEST_F(ToolTilesTest, TheBackKeyLeavesTheMakingPageForTheStartPageAndTheStartPageForTheWorld) {
    LoadWorld();
    ToolManager& manager = Open();
    manager.NewTilePressed();
    ASSERT_TRUE(MakingPageOpen());
    // The first press must end at the start page. Two frames are stepped so that a press handled
    // twice would show as a closed workshop.
    engine().keys().Press(engine::Keys::Key::Back);
    Step(2);
    EXPECT_FALSE(MakingPageOpen());
    EXPECT_FALSE(manager.isMakingNewTile());
    EXPECT_EQ(Played("buttonCloseTool"), 1);
    EXPECT_TRUE(IsLoaded("FoodTool")) << "one press, one page";

    engine().keys().Press(engine::Keys::Key::Back);
    Step(2);
    StepUntilScenesSettled();
    EXPECT_FALSE(IsLoaded("FoodTool"));
    EXPECT_FALSE(IsLoaded("MainMenu")) << "the world stays";
}

TEST_F(ToolTilesTest, TheBackKeyDuringAPartDragDoesNothingThenOrAfter) {
    LoadWorld();
    ToolManager& manager = Open();
    manager.NewTilePressed();
    manager.TogglePartDragging(true);
    engine().keys().Press(engine::Keys::Key::Back);
    Step(2);
    manager.TogglePartDragging(false);
    // Gives a press that had been held back time to act after the drag has ended.
    Step(3);
    EXPECT_TRUE(MakingPageOpen()) << "not queued for the drag's end";
    EXPECT_EQ(Played("buttonCloseTool"), 0);
    // The page still closes on request, so the lost press has not left it stuck.
    manager.BackToStartPagePressed();
    EXPECT_FALSE(MakingPageOpen());
}

TEST_F(ToolTilesTest, NextWaitsWhileAPartIsDragged) {
    LoadWorld();
    ToolManager& manager = Open();
    manager.NewTilePressed();
    manager.TogglePartDragging(true);
    // Ignored without a sound while the drag lasts; the same call plays its sound once after it.
    manager.NextStepPressed();
    EXPECT_EQ(Played("nextButtonPlant"), 0);
    manager.TogglePartDragging(false);
    manager.NextStepPressed();
    EXPECT_EQ(Played("nextButtonPlant"), 1);
}

// Done hands one record over and closes; every later press, a second Done among them, is ignored.
TEST_F(ToolTilesTest, DoneStoresOneCraftAndTheWorkshopThenIgnoresEveryPress) {
    PutFoodCrafts(2);
    LoadWorld();
    AddSpawner(Tool::Food);
    ToolManager& manager = Open();
    manager.NewTilePressed();
    manager.NextStepPressed();
    manager.ToggleNextStepButton(true, true);
    // The first Next moves on within the making page, and this second one is Done, taking the
    // store from 2 crafts to 3.
    manager.NextStepPressed();
    EXPECT_EQ(CraftsManager::Instance()->allToolCraftsInfo(Tool::Food).size(), 3u);
    EXPECT_EQ(Played("foodTool_ButtonDone"), 1);
    EXPECT_FALSE(manager.nextStepButton->activeSelf());
    EXPECT_FALSE(manager.nextButtonStar->activeSelf());
    EXPECT_TRUE(manager.isCraftDone());

    // Before the unload completes, the page still takes presses.
    manager.NextStepPressed();
    manager.NewTilePressed();
    manager.BackToStartPagePressed();
    manager.ExitToGamePressed();
    // The tile holds a craft and a food spawner exists, so this delete would go through if the
    // workshop were not already finished.
    manager.tiles()[0]->DeleteCraftImage();
    EXPECT_EQ(CraftsManager::Instance()->allToolCraftsInfo(Tool::Food).size(), 3u) << "one craft, stored once";
    EXPECT_EQ(Played("foodTool_ButtonDone"), 1);
    EXPECT_EQ(Played("buttonCloseTool"), 1);
    EXPECT_EQ(Played("deleteFoodButton"), 0);
    StepUntilScenesSettled();
    EXPECT_FALSE(IsLoaded("FoodTool"));
}

TEST_F(ToolTilesTest, DoneWithEveryTileTakenStoresNothing) {
    PutFoodCrafts(10);
    LoadWorld();
    ToolManager& manager = Open();
    // Called on the controller, past the inert button, to reach Done with no tile free.
    manager.NewTilePressed();
    manager.NextStepPressed();
    // This is the Done press; the store must stay at ten while the closing goes on as usual.
    manager.NextStepPressed();
    EXPECT_EQ(CraftsManager::Instance()->allToolCraftsInfo(Tool::Food).size(), 10u);
    StepUntilScenesSettled();
    EXPECT_FALSE(IsLoaded("FoodTool")) << "the workshop still closes";
}

}  // namespace
