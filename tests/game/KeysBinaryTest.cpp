#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/game/BinaryRun.h"
#include "tests/game/WorkshopRoads.h"
#include "tests/game/WorldDumps.h"
#include "tests/support/Pictures.h"

using ::testing::HasSubstr;
using ::testing::Not;

namespace {

using test::Outcome;
using test::ExpectSameWorld;
using test::ReadAll;
using test::SamePlace;
using test::Scenes;
using test::WorldObjects;

// The star's yellow on a screenshot.
long StarPixels(const std::filesystem::path& picture) {
    return test::PixelsWhere(picture, [](const engine::Color& c) {
        return c.r > 0.95f && std::abs(c.g - 0.85f) < 0.05f && c.b < 0.4f;
    });
}

using KeysBinaryTest = test::RoadRunTest;

// Swiped to the stage, the food key dragged into its keyhole opens the food workshop over the
// paused world; the back key closes it and sends the key home, then leaves for the menu.
TEST_F(KeysBinaryTest, TheFoodKeyOpensItsWorkshopAndTheBackKeyClosesItLeavingTheWorldAsItWas) {
    const Outcome run = RunScript(std::string(TUFTKINS_ASSET_DIR) + "/../tests/game/scripts/FoodKeyOpensTheWorkshop.json");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_THAT(run.err, Not(HasSubstr("rror"))) << run.err;
    EXPECT_THAT(run.err, Not(HasSubstr("not found"))) << run.err;

    const auto open = folder / "workshop-open.json";
    EXPECT_THAT(Scenes(open), ::testing::Contains("FoodTool"));
    const auto whileOpen = WorldObjects(open);
    ASSERT_TRUE(whileOpen.contains("FoodKey")) << "the key lies in the keyhole, lifted out of its hook";
    const auto& keyhole = whileOpen.at("SceneHolder/Stage/FoodKeyhole");
    EXPECT_NEAR(whileOpen.at("FoodKey").at("position")[1].get<double>(), keyhole.at("position")[1].get<double>(), 0.5);

    const long small = StarPixels(folder / "workshop-star-small.png");
    const long swollen = StarPixels(folder / "workshop-star-swollen.png");
    EXPECT_GT(small, 500) << "the start page shows its star";
    EXPECT_GT(swollen, small * 115 / 100) << "the star swells: 1.1 times as wide and high";

    ExpectSameWorld(folder / "world-before.json", folder / "world-after.json");
    EXPECT_THAT(Scenes(folder / "world-after.json"), Not(::testing::Contains("FoodTool")));
    EXPECT_EQ(Scenes(folder / "left-for-menu.json"), std::vector<std::string>{"MainMenu"}) << "the second back key";

    const std::string again = R"([{"frames": 40}, {"dump": "second-run.json"}])";
    const Outcome second = RunScript(WriteScript(again));
    ASSERT_EQ(second.exitCode, 0) << second.err;
    const auto reloaded = WorldObjects(folder / "second-run.json");
    for (const char* kind : {"Food", "Plant", "Wee", "Lamp", "Bowl", "Instrument"}) {
        const auto key = std::find_if(reloaded.begin(), reloaded.end(), [&](const auto& entry) {
            return entry.second.at("name") == std::string(kind) + "Key";
        });
        ASSERT_NE(key, reloaded.end()) << kind;
        EXPECT_THAT(key->second.at("parent").get<std::string>(), HasSubstr(std::string(kind) + "KeyHook")) << "home";
    }
    ExpectSameWorld(folder / "world-before.json", folder / "second-run.json");
}

std::vector<std::string> SpawnerPoints(const std::map<std::string, nlohmann::json>& world, const std::string& spawner) {
    std::vector<std::string> points;
    for (const auto& [path, object] : world)
        if (object.at("parent") == spawner) points.push_back(path);
    return points;
}

// The pool's copy joined the registry of its spawner's area and stands, shown, at the spawner's
// first point.
void ExpectAtFirstSpawnPoint(const std::map<std::string, nlohmann::json>& world, const std::string& craft,
                             const std::string& spawner) {
    const auto found = world.find(craft);
    ASSERT_NE(found, world.end()) << craft << " is not in the registry";
    EXPECT_TRUE(found->second.at("activeInHierarchy").get<bool>()) << craft;
    const auto points = SpawnerPoints(world, spawner);
    ASSERT_FALSE(points.empty()) << spawner;
    EXPECT_TRUE(SamePlace(found->second, world.at(points.front()))) << craft << " is not at the first free point";
}

// The active objects of that name in a scene of a dump.
int ActiveInScene(const std::filesystem::path& dump, const std::string& scene, const std::string& name) {
    const auto document = nlohmann::json::parse(ReadAll(dump), nullptr, false);
    if (!document.is_object()) return -1;
    int count = 0;
    for (const auto& object : document.at("objects"))
        count += object.at("scene") == scene && object.at("name") == name && object.at("activeInHierarchy").get<bool>();
    return count;
}

// A tile shows its craft on its card.
int ShownTiles(const std::filesystem::path& dump, const std::string& scene) { return ActiveInScene(dump, scene, "StageImage"); }

// One food's whole road: the key into its keyhole, a new craft, the cake into the base's slot, Next,
// an olive and a berry on the cake, Done; the food stands at the first free point of its spawner,
// its file holds the one record naming the dragged parts, and the reopened workshop's tile shows it.
TEST_F(KeysBinaryTest, AFoodMadeInTheWorkshopStandsAtItsSpawnPointAndItsTileShowsItNextTime) {
    const Outcome run = RunScript(std::string(TUFTKINS_ASSET_DIR) + "/../tests/game/scripts/FoodMadeInTheWorkshop.json");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_THAT(run.err, Not(HasSubstr("rror"))) << run.err;
    for (const char* shot : {"making-base-mid-drag.png", "making-filling-mid-drag.png", "food-in-world.png"})
        EXPECT_TRUE(test::ReadPicture(folder / shot)) << shot;

    const auto world = WorldObjects(folder / "food-in-world.json");
    EXPECT_THAT(Scenes(folder / "food-in-world.json"), Not(::testing::Contains("FoodTool"))) << "Done closed it";
    const std::string registry = "SceneHolder/Stage/StagePlayground/Registry";
    ExpectAtFirstSpawnPoint(world, registry + "/CraftedFood", "SceneHolder/Stage/StagePlayground/FoodSpawner");
    EXPECT_EQ(Scenes(folder / "left-for-menu.json"), std::vector<std::string>{"MainMenu"});

    const auto file = nlohmann::json::parse(ReadAll(dataFolder() / "saves" / "FoodTool.json"), nullptr, false);
    ASSERT_TRUE(file.is_object());
    EXPECT_EQ(file.at("craftsCount").at("value"), 1);
    EXPECT_EQ(file.at("Food0partsSprites").at("value"),
              nlohmann::json::array({"FoodBaseCake", "FoodTopOlive", "FoodTopBerry"}));
    const auto places = file.at("Food0partsGamePositions").at("value");
    ASSERT_EQ(places.size(), 2u);
    EXPECT_LT(places[0][0].get<double>(), 0) << "the olive left of the middle, where it was put";
    EXPECT_GT(places[1][0].get<double>(), 0);

    // The camera comes back where it was left: at the stage.
    const std::string again = R"([{"frames": 40}, {"drag": {"from": {"at": "SceneHolder/Stage/FoodKeyHook/FoodKey"},
        "to": {"at": "SceneHolder/Stage/FoodKeyhole"}, "seconds": 0.8}}, {"wait": 1.5}, {"dump": "reopened.json"},
        {"screenshot": "reopened.png"}])";
    const Outcome second = RunScript(WriteScript(again));
    ASSERT_EQ(second.exitCode, 0) << second.err;
    EXPECT_EQ(ShownTiles(folder / "reopened.json", "FoodTool"), 1) << "one tile shows the food";
    EXPECT_TRUE(WorldObjects(folder / "reopened.json").contains(registry + "/CraftedFood")) << "still standing";
}

// The kind's file holds one record, naming the dragged parts; free parts lie where they were
// dropped, and the one tried alone first was not kept.
void ExpectOneRecordOfTheDraggedParts(const std::filesystem::path& saved, const test::WorkshopRoad& road) {
    const auto file = nlohmann::json::parse(ReadAll(saved), nullptr, false);
    ASSERT_TRUE(file.is_object()) << saved;
    EXPECT_EQ(file.at("craftsCount").at("value"), 1);
    const std::string record = road.kind + "0";
    EXPECT_EQ(file.at(record + "partsSprites").at("value"), nlohmann::json(road.recordedSprites));
    const auto& freeParts = road.steps.back().drags;
    if (!freeParts.back().slot.empty()) return;
    const auto places = file.at(record + "partsUIPositions").at("value");
    ASSERT_EQ(places.size(), freeParts.size());
    for (std::size_t i = 0; i < freeParts.size(); ++i) {
        EXPECT_NEAR(places[i][0].get<double>(), freeParts[i].at.x, 1) << freeParts[i].part;
        EXPECT_NEAR(places[i][1].get<double>(), freeParts[i].at.y, 1) << freeParts[i].part;
    }
}

// Every kind's whole road in one save folder: for each, the key into its keyhole, a new craft, a
// part into each slot (food and plant: two free parts on the base, the second touching only the
// first), Next after each step, Done; back in the world the craft stands at its spawner's first
// point, and reopened, its tile shows it; at the end the back key leaves for the menu. A later
// run finds all six standing there, each file holding one record of the dragged parts, and the
// tiles showing them.
TEST_F(KeysBinaryTest, EveryKindMadeInItsWorkshopStandsAtItsSpawnPointAndItsTileShowsItNextTime) {
    const auto& roads = test::SixWorkshopRoads();
    const Outcome run = RunScript(WriteScript(test::MakingRoadScript(roads)));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_THAT(run.err, Not(HasSubstr("rror"))) << run.err;
    EXPECT_THAT(run.err, Not(HasSubstr("not found"))) << run.err;
    EXPECT_THAT(run.err, Not(HasSubstr("no active object"))) << run.err;
    for (const auto& road : roads) {
        SCOPED_TRACE(road.kind);
        for (std::size_t step = 0; step < road.steps.size(); ++step) {
            const std::string shot = road.MidDragShot(step);
            EXPECT_TRUE(test::ReadPicture(folder / (shot + ".png"))) << shot;
            EXPECT_EQ(ActiveInScene(folder / (shot + ".json"), road.Scene(), "draggingPart"), 1) << shot << ": one ghost";
        }
        const auto made = folder / (road.kind + "-made.json");
        EXPECT_THAT(Scenes(made), Not(::testing::Contains(road.Scene()))) << "Done closed it";
        ExpectAtFirstSpawnPoint(WorldObjects(made), road.Registry() + "/" + road.craft, road.Spawner());
        EXPECT_EQ(ShownTiles(folder / (road.kind + "-reopened.json"), road.Scene()), 1);
    }
    EXPECT_EQ(Scenes(folder / "left-for-menu.json"), std::vector<std::string>{"MainMenu"});

    const Outcome second = RunScript(WriteScript(test::ReopeningRoadScript(roads)));
    ASSERT_EQ(second.exitCode, 0) << second.err;
    EXPECT_THAT(second.err, Not(HasSubstr("rror"))) << second.err;
    const auto again = WorldObjects(folder / "again.json");
    for (const auto& road : roads) {
        SCOPED_TRACE(road.kind);
        ExpectAtFirstSpawnPoint(again, road.Registry() + "/" + road.craft, road.Spawner());
        EXPECT_EQ(ShownTiles(folder / (road.kind + "-tiles.json"), road.Scene()), 1);
        ExpectOneRecordOfTheDraggedParts(dataFolder() / "saves" / (road.Scene() + ".json"), road);
    }
}

}  // namespace
