/*
 * Writes a save folder by hand, plays the game binary on it twice and compares the objects in the
 * scene dumps with what the files said. ToolFile describes what the crafts of a kind are made of,
 * RestingAt where one of them was left, and Active turns a dump into a map by path that the checks
 * look things up in. Both runs use the same data folder, so the second starts from what the first
 * left there and their order can't be changed.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/game/BinaryRun.h"

namespace {

using test::CameraWalk;
using test::Outcome;
using test::ReadAll;
using json = nlohmann::json;

using CraftsBinaryTest = test::BinaryRunTest;

constexpr const char* kStage = "SceneHolder/Stage/StagePlayground/Registry";

json Saved(const char* type, json value) { return {{"type", type}, {"value", std::move(value)}}; }

// One tool file: each record's sprite names and, where given, its part positions; an
// instrument's type and sound order.
struct Record {
    std::vector<std::string> names;
    std::vector<std::array<float, 2>> positions;
    // -1 marks a craft that isn't an instrument, and ToolFile then writes neither type nor sound
    // order.
    int instrumentType = -1;
};

// The craft's index is part of its keys, so the second food's sprites are under Food1partsSprites,
// and craftsCount says how many indexes there are.
json ToolFile(const std::string& kind, const std::vector<Record>& records) {
    json file{{"craftsCount", Saved("int", records.size())}};
    for (std::size_t n = 0; n < records.size(); ++n) {
        const std::string prefix = kind + std::to_string(n);
        file[prefix + "isSpawned"] = Saved("flag", true);
        file[prefix + "partsSprites"] = Saved("textList", records[n].names);
        // There can be fewer positions than names: a food's base, a mask's face and a plant's pot
        // and body are given none.
        if (!records[n].positions.empty()) file[prefix + "partsGamePositions"] = Saved("vector2List", records[n].positions);
        if (records[n].instrumentType < 0) continue;
        file[prefix + "InstrumentType"] = Saved("int", records[n].instrumentType);
        file[prefix + "SoundOrder"] = Saved("int", 2);
    }
    return file;
}

json RestingAt(const std::string& prefix, const std::string& location, std::array<float, 3> place) {
    return {{prefix + "_isObjectInWater", Saved("flag", false)}, {prefix + "_isObjectInHouse", Saved("flag", false)},
            {prefix + "_isBeingHolded", Saved("flag", false)},   {prefix + "_position", Saved("vector3", place)},
            {prefix + "_locationID", Saved("text", location)},   {prefix + "_sortingLayer", Saved("text", "Playground")}};
}

struct Dumped {
    double x = 0, y = 0;
    std::string parent;
    int children = 0;
};

// The active objects of a dump by path (of siblings of one name, the last), with how many active
// children each has.
std::map<std::string, Dumped> Active(const std::filesystem::path& dump) {
    std::map<std::string, Dumped> objects;
    // Parsed without exceptions: a missing or broken dump gives a discarded value and so an empty
    // map, which fails the caller's checks instead of throwing here.
    const json document = json::parse(ReadAll(dump), nullptr, false);
    if (!document.is_object()) return objects;
    std::vector<std::string> parents;
    for (const json& object : document.at("objects")) {
        if (!object.at("activeInHierarchy").get<bool>()) continue;
        const json& parent = object.at("parent");
        const std::string parentPath = parent.is_string() ? parent.get<std::string>() : "";
        objects[object.at("path")] = {object.at("position")[0], object.at("position")[1], parentPath};
        parents.push_back(parentPath);
    }
    // Counted once all entries stand, since a later object of the same path replaces the entry and
    // would set its count back to 0. Parents without an entry, such as the empty path of a root
    // object, are skipped so that the lookup doesn't create one.
    for (const std::string& parent : parents)
        if (objects.contains(parent)) ++objects[parent].children;
    return objects;
}

// A save folder with crafts of all six kinds: a food with three toppings carried in a bowl that
// rests on the Stage's ground, a plant saved there too, and a second food, a lamp, a mask and an
// instrument of each type whose object files hold no place for them. The child plays, swipes to
// the stage, and drags the strings off their spawn point; the next run has them where they went.
TEST_F(CraftsBinaryTest, AnEarlierRunsCraftsStandWhereTheyWereSavedOrAtSpawnPointsAndKeepADraggedInstrumentsPlace) {
    const auto saves = dataFolder() / "saves";
    std::filesystem::create_directories(saves);
    std::ofstream(dataFolder() / "preferences.json") << R"({"isIntroVideoShown": {"type": "flag", "value": true}})";
    // The index ties the files together: Food0 in FoodTool is CraftedFood0 in CraftedFood, which
    // names CraftedBowl0 as its carrier. Food1, the lamp, the mask and the instruments appear in
    // no object file.
    const std::map<std::string, json> files{
        {"FoodTool", ToolFile("Food", {{{"FoodBaseRound", "FoodTopTomato", "FoodTopOlive", "FoodTopBasil"},
                                        {{-0.3f, 0.05f}, {0.1f, 0.1f}, {0.35f, -0.05f}}},
                                       {{"FoodBaseCake", "FoodTopBerry"}, {{0, 0.2f}}}})},
        {"BowlTool", ToolFile("Bowl", {{{"BowlBasketRound", "BowlHandleLoop", "BowlWheelsThree"}, {}}})},
        {"PlantTool", ToolFile("Plant", {{{"PlantPotBlue", "PlantBodyBush", "FlowerSun", "FlowerPink"}, {{-0.2f, 0.8f}, {0.2f, 0.6f}}}})},
        {"LampTool", ToolFile("Lamp", {{{"LampFootPaws", "LampMiddleTwisted", "LampTopDome"}, {}}})},
        {"MaskTool", ToolFile("Mask", {{{"MaskFaceCat", "MaskLeafGreen", "MaskLeafRed"}, {{-0.4f, 0.4f}, {0.4f, 0.4f}}}})},
        {"InstrumentTool", ToolFile("Instrument", {{{"InstrumentBodyPear", "InstrumentHorn", "InstrumentSoundBell"}, {}, 0},
                                                   {{"InstrumentBodyBox", "InstrumentStrings", "InstrumentSoundHeart"}, {}, 1},
                                                   {{"InstrumentBodyRound", "InstrumentRattle", "InstrumentSoundStar"}, {}, 2}})},
        {"CraftedBowl", RestingAt("CraftedBowl0", "StagePlayground", {-1.2f, -3.9f, 0})},
        {"CraftedPlant", RestingAt("CraftedPlant0", "StagePlayground", {1.4f, -3.9f, 0})},
        {"CraftedFood", {{"CraftedFood0_isObjectInWater", Saved("flag", false)},
                         {"CraftedFood0_isObjectInHouse", Saved("flag", false)},
                         {"CraftedFood0_isBeingHolded", Saved("flag", false)},
                         {"CraftedFood0_isBeingCarried", Saved("flag", true)},
                         {"CraftedFood0_CarriedBy_", Saved("text", "CraftedBowl0")}}}};
    for (const auto& [name, content] : files) std::ofstream(saves / (name + ".json")) << content.dump();

    const auto first = folder / "first.json";
    const auto second = folder / "second.json";
    const auto picture = folder / "stage.png";
    const std::string strings = std::string(kStage) + "/CraftedStrings";
    // The first dump is taken after the walk and before the drag, so it shows the strings still at
    // their spawn point. The drag picks them up by path, after the walk of 96 units has brought
    // the stage into view.
    const Outcome play = Run(HeadlessWith("Preload", WriteScript(R"([{"frames": 10},
        {"tap": {"at": "Canvas/PlayButton"}}, {"wait": 5.0}, {"frames": 10},)" + CameraWalk(-96) + R"(
        {"frames": 10}, {"dump": ")" + first.string() + R"("}, {"screenshot": ")" + picture.string() + R"("},
        {"drag": {"from": {"at": ")" + strings + R"("}, "to": {"world": [-3.6, -3.2]}, "seconds": 0.6}},
        {"frames": 30}, {"pause": true}])")));
    ASSERT_EQ(play.exitCode, 0) << play.err;
    EXPECT_TRUE(std::filesystem::exists(picture));

    const auto world = Active(first);
    const std::string stageRoot = "SceneHolder/Stage";
    ASSERT_TRUE(world.contains(stageRoot));
    // A saved place counts x from the Stage's root but y from the world's origin, so only x is
    // taken relative to the root.
    const double stageX = world.at(stageRoot).x;
    const auto expectAt = [&](const std::string& path, double localX, double y) {
        SCOPED_TRACE(path);
        // A failed assertion leaves only the lambda, so after a missing craft the test goes on to
        // the next one.
        ASSERT_TRUE(world.contains(path));
        EXPECT_NEAR(world.at(path).x - stageX, localX, 1e-3);
        EXPECT_NEAR(world.at(path).y, y, 1e-3);
    };
    expectAt(std::string(kStage) + "/CraftedBowl", -1.2, -3.9);
    expectAt(std::string(kStage) + "/CraftedPlant", 1.4, -3.9);
    EXPECT_EQ(world.at(std::string(kStage) + "/CraftedPlant/Body").children, 2) << "its two flowers";
    const std::string carried = std::string(kStage) + "/CraftedBowl/CraftedBowl0/Place0/CraftedFood";
    ASSERT_TRUE(world.contains(carried)) << "the food is carried in its bowl";
    EXPECT_EQ(world.at(carried).children, 3 + 1) << "its three toppings and its feet";
    const auto pointOf = [&](const std::string& spawner, int n) {
        return world.at("SceneHolder/Stage/StagePlayground/" + spawner + "/" + spawner + "Point" + std::to_string(n));
    };
    // Without a saved place, the second food and the instruments stand at their spawn points.
    const std::string food = std::string(kStage) + "/CraftedFood";
    // The carried food hangs under the bowl's path, so this path can only be the second food. It
    // is expected at point 0, as the carried one takes up no spawn point.
    ASSERT_TRUE(world.contains(food));
    EXPECT_NEAR(world.at(food).x, pointOf("FoodSpawner", 0).x, 1e-3);
    int instrument = 0;
    // The order matters: the saved types 0, 1 and 2 make horns, strings and rattles, which stand
    // at the points of the same number, so the strings belong at InstrumentSpawnerPoint1.
    for (const char* kind : {"CraftedHorns", "CraftedStrings", "CraftedRattles"}) {
        SCOPED_TRACE(kind);
        const std::string path = std::string(kStage) + "/" + kind;
        ASSERT_TRUE(world.contains(path));
        EXPECT_NEAR(world.at(path).x, pointOf("InstrumentSpawner", instrument++).x, 1e-3);
    }
    for (const char* kind : {"CraftedLamp", "CraftedMask"})
        EXPECT_TRUE(world.contains(std::string("SceneHolder/Campfire/Campfire/Registry/") + kind)) << kind;

    // The test writes nothing to the save folder in between, so the places in this dump come from
    // the files the first run left. The walk is left out, as nothing on the stage is touched this
    // time.
    const Outcome again = Run(HeadlessWith("Preload", WriteScript(R"([{"frames": 10},
        {"tap": {"at": "Canvas/PlayButton"}}, {"wait": 5.0}, {"frames": 10}, {"dump": ")" + second.string() + R"("}])")));
    ASSERT_EQ(again.exitCode, 0) << again.err;
    const auto later = Active(second);
    ASSERT_TRUE(later.contains(strings)) << "still on the Stage's ground";
    ASSERT_TRUE(later.contains(stageRoot));
    // This place comes from a played drag and not from a number in a file, and it gets 0.15 of
    // room instead of 1e-3.
    EXPECT_NEAR(later.at(strings).x - later.at(stageRoot).x, -3.6, 0.15) << "where the drag left it";
    EXPECT_GT(std::abs(later.at(strings).x - pointOf("InstrumentSpawner", 1).x), 1) << "off its spawn point";
}

}  // namespace
