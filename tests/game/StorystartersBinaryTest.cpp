#include <gmock/gmock.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/game/BinaryRun.h"
#include "tests/game/RoadScript.h"
#include "tests/game/WorldDumps.h"
#include "tests/support/Pictures.h"

namespace {

using test::CameraWalk;
using test::Outcome;
using test::ReadAll;
using test::Saved;
using test::Scenes;
using json = nlohmann::json;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsSupersetOf;
using ::testing::Not;
using ::testing::UnorderedElementsAre;

using StorystartersBinaryTest = test::BinaryRunTest;

constexpr const char* kBalloon = "SceneHolder/Picnic/Picnic/Registry/PicnicBalloon";

// The balloon as its workshop handed it over in an earlier run: a blue base and three stickers.
void WriteBuiltBalloon(const std::filesystem::path& saves) {
    std::filesystem::create_directories(saves);
    const json file{{"BalloonisCrafted", Saved("flag", true)},
                    {"BalloonpartsSprites",
                     Saved("textList", {"BalloonBaseBlue", "DecoStar", "DecoHeart", "DecoFlower"})},
                    {"BalloonpartsGamePositions", Saved("vector2List", {{0, 0}, {-0.3, 1.2}, {0.3, 0.9}, {0, 1.5}})}};
    std::ofstream(saves / "BalloonStorystarter.json") << file.dump();
}

const json* Find(const json& dump, const std::string& path) {
    for (const auto& object : dump.at("objects"))
        if (object.at("path") == path) return &object;
    return nullptr;
}

// An earlier run built the balloon: walking the camera to the picnic, a player sees it there,
// blue and decorated, and can take it.
TEST_F(StorystartersBinaryTest, ABalloonBuiltInAnEarlierRunStandsDecoratedAtThePicnic) {
    WriteBuiltBalloon(dataFolder() / "saves");
    const std::string script = "[" R"({"frames": 40},)" + CameraWalk(57.6f) +
                               R"({"frames": 10}, {"screenshot": "balloon.png"}, {"dump": "balloon.json"}])";
    const Outcome run = RunIn(folder, {"--headless", "--scene", "World", "--save-dir", dataFolder().string(),
                                       "--script", WriteScript(script)});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_THAT(run.err, ::testing::Not(::testing::HasSubstr("rror")));

    const json dump = json::parse(ReadAll(folder / "balloon.json"), nullptr, false);
    ASSERT_TRUE(dump.is_object());
    int decorations = 0;
    for (const auto& object : dump.at("objects"))
        decorations += object.at("name") == "BalloonDecoration" && object.at("activeInHierarchy") == true &&
                       object.at("parent") == std::string(kBalloon) + "/Base";
    EXPECT_EQ(decorations, 3);
    const json* balloon = Find(dump, kBalloon);
    const json* picnic = Find(dump, "SceneHolder/Picnic");
    const json* camera = Find(dump, "Main Camera");
    ASSERT_TRUE(balloon && picnic && camera);
    EXPECT_NEAR(balloon->at("position")[0].get<double>() - picnic->at("position")[0].get<double>(), 8.4, 1e-3)
        << "at its home under the tree";
    EXPECT_THAT(balloon->at("components"), ::testing::Contains("Balloon"));

    // The middle of the balloon, below its stickers, is its base's blue.
    const auto picture = test::ReadPicture(folder / "balloon.png");
    ASSERT_TRUE(picture);
    const auto coordinate = [](const json& object, int axis) { return object.at("position")[axis].get<double>(); };
    const double x = 960 + (coordinate(*balloon, 0) - coordinate(*camera, 0)) * 100;
    const double y = 540 - (coordinate(*balloon, 1) + 0.4 - coordinate(*camera, 1)) * 100;
    const std::size_t at = (static_cast<std::size_t>(std::lround(y)) * picture->width +
                            static_cast<std::size_t>(std::lround(x))) * 4;
    ASSERT_LT(at + 2, picture->rgba.size());
    EXPECT_LT(picture->rgba[at], 120) << "red";
    EXPECT_GT(picture->rgba[at + 2], 200) << "blue";
}

// Pixels of the purple wind wheel, which the garden's birdhouse shows only once built with it.
long PurpleWheelPixels(const std::filesystem::path& picture) {
    return test::PixelsWhere(picture, [](const engine::Color& c) {
        return std::abs(c.r - 0.79f) < 0.08f && std::abs(c.g - 0.66f) < 0.08f && std::abs(c.b - 0.96f) < 0.05f;
    });
}

// A new player walks to the garden and drops the birdhouse key on its sign: the first story video
// plays with "World" gone, the world comes back under the making page, and four parts with four
// Nexts leave the birdhouse standing in the garden with the chosen wheel.
TEST_F(StorystartersBinaryTest, TheBirdhouseKeyOpensTheFirstVideoThenFourPartsBuildTheBirdhouseInTheGarden) {
    std::string script = "[" R"({"frames": 40},)" + CameraWalk(-189) +
                         R"({"wait": 1}, {"screenshot": "garden.png"},
        {"drag": {"from": [526, 292], "to": [570, 397], "seconds": 0.8}}, {"frames": 10}, {"dump": "video.json"},
        {"wait": 10}, {"dump": "making.json"},)";
    for (const char* step : {"House/BirdhouseHouseBlue", "Lamp/BirdhouseLampOrange", "Wheel/BirdhouseWheelPurple", "Bird/BirdhouseBirdRed"}) {
        const std::string kind = std::string(step).substr(0, std::string(step).find('/'));
        script += R"({"drag": {"from": {"at": "PartMakingCanvas/)" + kind + "Shelf/" + std::string(step).substr(kind.size() + 1) +
                  R"("}, "to": {"at": "PartMakingCanvas/)" + kind + "Slot/" + kind + R"(Stage"}, "seconds": 0.6}}, {"wait": 0.5},
            {"tap": {"at": "PartMakingCanvas/NextButton"}}, {"wait": 0.5},)";
    }
    script += R"({"wait": 3}, {"screenshot": "built.png"}, {"dump": "built.json"}])";
    const Outcome run = RunIn(folder, {"--headless", "--scene", "World", "--save-dir", dataFolder().string(), "--script",
                                       WriteScript(script)});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_THAT(run.err, ::testing::Not(::testing::HasSubstr("rror")));
    for (const char* own : {"not found: toolBirdhouse", "not found: newPlantButton", "not found: buttonCloseTool"})
        EXPECT_THAT(run.err, ::testing::Not(::testing::HasSubstr(own)));

    EXPECT_THAT(Scenes(folder / "video.json"), ::testing::Not(::testing::Contains("World"))) << "the world is away";
    EXPECT_THAT(Scenes(folder / "video.json"), ::testing::Contains("Birdhouse"));
    EXPECT_THAT(Scenes(folder / "making.json"), ::testing::IsSupersetOf({"World", "Birdhouse"}));
    EXPECT_THAT(Scenes(folder / "built.json"), ::testing::UnorderedElementsAre("Preload", "World")) << "the workshop closed";
    const json world = json::parse(ReadAll(dataFolder() / "saves" / "DefaultSaveFile.json"), nullptr, false);
    ASSERT_TRUE(world.is_object());
    EXPECT_EQ(world.at("isShowingVideoFirstTimeBirdhouse"), Saved("flag", false)) << "seen to its end";
    EXPECT_EQ(PurpleWheelPixels(folder / "garden.png"), 0) << "no birdhouse before it is built";
    EXPECT_GT(PurpleWheelPixels(folder / "built.png"), 300) << "the birdhouse stands with the purple wheel chosen";
}

// The campfire's bath sign in the middle of the view (a new world walks there, a saved one kept
// its camera there), its key on the hook at its side: the key is dropped on the sign.
std::string OpenTheBathWorkshop(bool isWalkingThere) {
    return "[" R"({"frames": 40},)" + (isWalkingThere ? CameraWalk(-29.4f) : std::string()) +
           R"({"wait": 1}, {"drag": {"from": [916, 292], "to": [960, 397], "seconds": 0.8}}, {"frames": 10},
        {"dump": "opened.json"},)";
}

// A new player builds the bath after its first video: four parts onto the machine, the tap
// handle onto the shower pipe and Finish leave the bath at the campfire, and going to the
// background stores it. The next run opens the workshop at its start page, with no video.
TEST_F(StorystartersBinaryTest, TheBathKeyOpensTheFirstVideoThenFourPartsAndTheHandleBuildTheBathAndTheNextVisitHasNoVideo) {
    std::string script = OpenTheBathWorkshop(true) + R"({"wait": 10}, {"dump": "making.json"}, {"screenshot": "making.png"},)";
    const std::vector<std::pair<std::string, std::string>> parts{
        {"BathTub", "[66.6, 0.6]"}, {"BathFootLeft", "[64.4, -0.85]"}, {"BathFootRight", "[68.8, -0.85]"},
        {"BathShowerPipe", "[69.95, 2.6]"}};
    for (const auto& [part, at] : parts)
        script += R"({"drag": {"from": {"at": "PartMakingCanvas/Shelf/)" + part + R"("}, "to": {"world": )" + at +
                  R"(}, "seconds": 0.6}}, {"wait": 0.5},)";
    script += R"({"drag": {"from": {"at": "PartMakingCanvas/HandleShelf/BathTapHandle"},
                 "to": {"at": "PartMakingCanvas/HandleSlot/HandleStage"}, "seconds": 0.6}}, {"wait": 0.5},
        {"screenshot": "handle.png"}, {"tap": {"at": "PartMakingCanvas/FinishButton"}}, {"wait": 3},
        {"screenshot": "built.png"}, {"dump": "built.json"}, {"pause": true}, {"frames": 2}])";
    const std::vector<std::string> args{"--headless", "--scene", "World", "--save-dir", dataFolder().string(), "--script"};
    auto withScript = [&](const std::string& text) {
        std::vector<std::string> all = args;
        all.push_back(WriteScript(text));
        return all;
    };
    const Outcome first = RunIn(folder, withScript(script));
    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_THAT(first.err, ::testing::Not(::testing::HasSubstr("rror")));
    EXPECT_THAT(first.err, ::testing::Not(::testing::HasSubstr("Sound event not found")));
    EXPECT_THAT(test::Scenes(folder / "opened.json"), ::testing::Not(::testing::Contains("World"))) << "the first video";
    EXPECT_THAT(test::Scenes(folder / "making.json"), ::testing::IsSupersetOf({"World", "Bath"}));
    EXPECT_THAT(test::Scenes(folder / "built.json"), ::testing::UnorderedElementsAre("Preload", "World")) << "the workshop closed";
    const json built = json::parse(ReadAll(folder / "built.json"), nullptr, false);
    const json* front = Find(built, "SceneHolder/Campfire/Campfire/BathFront");
    ASSERT_TRUE(front);
    EXPECT_EQ(front->at("activeInHierarchy"), true) << "the bath stands at the campfire";
    const json bath = json::parse(ReadAll(dataFolder() / "saves" / "BathStorystarter.json"), nullptr, false);
    ASSERT_TRUE(bath.is_object());
    EXPECT_EQ(bath.at("BathisCrafted"), Saved("flag", true));

    const Outcome second = RunIn(folder, withScript(OpenTheBathWorkshop(false) + R"({"wait": 2}, {"dump": "again.json"},
        {"screenshot": "again.png"}])"));
    ASSERT_EQ(second.exitCode, 0) << second.err;
    EXPECT_THAT(second.err, ::testing::Not(::testing::HasSubstr("rror")));
    EXPECT_THAT(test::Scenes(folder / "again.json"), ::testing::IsSupersetOf({"World", "Bath"})) << "no video took the world away";
    const json again = json::parse(ReadAll(folder / "again.json"), nullptr, false);
    const json* startPage = Find(again, "StartPageCanvas");
    ASSERT_TRUE(startPage);
    EXPECT_EQ(startPage->at("activeInHierarchy"), true);
}

// A story starter's place in the world: its part and the scene area holding its sign, and where
// the camera looks at it, its key clear of the screen's edges (a key carried there scrolls the view).
struct StoryStarterPlace {
    std::string name;
    std::string part, area;
    float cameraX = 0;

    std::string Sign() const { return "SceneHolder/" + part + "/" + area + "/" + name + "Sign"; }
};

const StoryStarterPlace kBirdhouse{"Birdhouse", "Garden", "Garden", 115.2f};
const StoryStarterPlace kBalloonSign{"Balloon", "Picnic", "Picnic", 153.6f};
const StoryStarterPlace kMicrophone{"Microphone", "Stage", "Stage", 0};
const StoryStarterPlace kSandSculpture{"SandSculpture", "Lake", "Lake", 91};
constexpr float kCampfireX = 57.6f;

const std::string kMaking = "PartMakingCanvas/";
constexpr test::PagePoint kStarOnPage{430, 150}, kHeartOnPage{520, 150};

// Hung on its hook, the key's top lies below the sign's board; held at the hook it reaches it.
void DropStoryKey(test::RoadScript& script, const StoryStarterPlace& place, double wait) {
    const std::string hook = place.Sign() + "/" + place.name + "StoryKeyHook";
    script.Add({{"drag", {{"from", test::At(hook + "/" + place.name + "StoryKey")}, {"to", test::At(hook)}, {"seconds", 0.8}}}});
    script.Add({{"wait", wait}});
}

void PlacePart(test::RoadScript& script, const std::string& shelfPart, const nlohmann::json& to) {
    script.Add({{"drag", {{"from", test::At(kMaking + shelfPart)}, {"to", to}, {"seconds", 0.5}}}});
    script.Add({{"wait", 0.4}});
}

void PressNext(test::RoadScript& script) {
    script.Add({{"tap", test::At(kMaking + "NextButton")}});
    script.Add({{"wait", 0.6}});
}

// The page after a step's parts are down, shot and dumped as "<name>.png/.json".
void LookAt(test::RoadScript& script, const std::string& name) {
    script.Add({{"screenshot", name + ".png"}});
    script.Add({{"dump", name + ".json"}});
}

void BuildWithBaseAndFreeParts(test::RoadScript& script, const std::string& name, const std::string& base,
                               const std::vector<std::pair<std::string, test::PagePoint>>& parts) {
    PlacePart(script, "BaseShelf/" + base, test::At(kMaking + "BaseSlot/BaseStage"));
    LookAt(script, name + "-base");
    PressNext(script);
    for (const auto& [part, at] : parts) PlacePart(script, part, test::OnScreen(at));
    LookAt(script, name + "-parts");
    PressNext(script);
    script.Add({{"wait", 2.5}});
    LookAt(script, name + "-built");
}

// The first run of the whole road: a toy in the lake, a character on a bench, then the four
// part-by-part story starters built by touches, the first videos seen, one closed early.
std::string StoryRoadScript() {
    test::RoadScript script;
    script.Add({{"frames", 40}});
    script.Add({{"drag", {{"from", test::At("SceneHolder/Lake/Lake/Registry/LakeCar")}, {"to", {{"world", {96.5, -4.2}}}}, {"seconds", 0.6}}}});
    script.Add({{"wait", 3}});
    script.WalkTo(kCampfireX);
    script.Add({{"drag", {{"from", test::At("SceneHolder/Campfire/Campfire/Registry/TuftkinGranpa/Body")},
                          {"to", test::At("SceneHolder/Campfire/Campfire/BenchLeftSeat")}, {"seconds", 0.6}}}});
    script.Add({{"wait", 2}});
    LookAt(script, "seated");

    script.WalkTo(kBirdhouse.cameraX);
    LookAt(script, "garden");
    DropStoryKey(script, kBirdhouse, 1);
    LookAt(script, "birdhouse-video");
    script.Add({{"wait", 8}});
    LookAt(script, "birdhouse-making");
    for (const char* step : {"House/BirdhouseHouseBlue", "Lamp/BirdhouseLampOrange", "Wheel/BirdhouseWheelPurple",
                             "Bird/BirdhouseBirdRed"}) {
        const std::string kind = std::string(step).substr(0, std::string(step).find('/'));
        PlacePart(script, kind + "Shelf/" + std::string(step).substr(kind.size() + 1),
                  test::At(kMaking + kind + "Slot/" + kind + "Stage"));
        LookAt(script, "birdhouse-" + kind);
        PressNext(script);
    }
    script.Add({{"wait", 2.5}});
    LookAt(script, "birdhouse-built");

    script.WalkTo(kBalloonSign.cameraX);
    DropStoryKey(script, kBalloonSign, 1.5);
    LookAt(script, "balloon-video");
    script.Add({{"key", "back"}});
    script.Add({{"wait", 4}});
    LookAt(script, "balloon-closed-early");
    DropStoryKey(script, kBalloonSign, 9);
    LookAt(script, "balloon-making");
    // The star overlaps the balloon's right rim; the heart lies beyond it and touches only the
    // star. Tried alone first, the heart misses the balloon and is not kept.
    BuildWithBaseAndFreeParts(script, "balloon", "BalloonBaseBlue",
                              {{"DecorationShelf/DecoHeart", kHeartOnPage},
                               {"DecorationShelf/DecoStar", kStarOnPage},
                               {"DecorationShelf/DecoHeart", kHeartOnPage}});

    script.WalkTo(kMicrophone.cameraX);
    DropStoryKey(script, kMicrophone, 9);
    LookAt(script, "microphone-making");
    BuildWithBaseAndFreeParts(script, "microphone", "MicrophoneGold",
                              {{"HornShelf/HornSmall", {190, 170}}, {"HornShelf/HornCurly", {310, 170}}});

    script.WalkTo(kSandSculpture.cameraX);
    DropStoryKey(script, kSandSculpture, 9);
    LookAt(script, "sand-making");
    BuildWithBaseAndFreeParts(script, "sand", "SandCastle",
                              {{"DecorationShelf/SandShell", {170, -45}}, {"DecorationShelf/SandFlag", {330, -45}}});

    script.WalkTo(kBirdhouse.cameraX);
    LookAt(script, "world-before");
    DropStoryKey(script, kBirdhouse, 1.5);
    LookAt(script, "birdhouse-reopened");
    script.Add({{"tap", test::At("StartPageCanvas/VideoButton")}});
    script.Add({{"wait", 1}});
    LookAt(script, "birdhouse-replay");
    script.Add({{"wait", 8}});
    LookAt(script, "birdhouse-after-replay");
    script.Add({{"tap", test::At("StartPageCanvas/ExitButton")}});
    script.Add({{"wait", 2.5}});
    LookAt(script, "world-after");
    return script.Text();
}

// The second run, from the birdhouse where the first left the camera: a dump, then its key.
std::string SecondRunScript() {
    test::RoadScript script;
    script.StartAt(kBirdhouse.cameraX);
    script.Add({{"frames", 40}});
    LookAt(script, "again");
    DropStoryKey(script, kBirdhouse, 1.5);
    LookAt(script, "again-birdhouse");
    return script.Text();
}

constexpr const char* kCar = "SceneHolder/Lake/Lake/Registry/LakeCar";
constexpr const char* kGranpa = "SceneHolder/Campfire/Campfire/Registry/TuftkinGranpa";
constexpr const char* kMicrophoneHorns = "SceneHolder/Stage/Stage/Registry/SingingMicrophone/Horns";
constexpr const char* kSandSculptureBase = "SceneHolder/Lake/Lake/Registry/LakeSandSculpture/Base";

// The active objects of that name in a dump, in any scene.
int ActiveCount(const std::filesystem::path& dump, const std::string& name) {
    const json read = json::parse(ReadAll(dump), nullptr, false);
    int count = 0;
    if (read.is_object())
        for (const auto& object : read.at("objects"))
            count += object.at("name") == name && object.at("activeInHierarchy") == true;
    return count;
}

// The pooled pictures a built prop shows are its active children, all of one name.
int ActiveChildren(const std::filesystem::path& dump, const std::string& parent) {
    const json read = json::parse(ReadAll(dump), nullptr, false);
    int count = 0;
    if (read.is_object())
        for (const auto& object : read.at("objects"))
            count += object.at("parent") == parent && object.at("activeInHierarchy") == true;
    return count;
}

// Each story starter's file holds the parts dragged, and every first video is marked as seen.
void ExpectTheFourRecords(const std::filesystem::path& saves) {
    const std::map<std::string, std::vector<std::string>> sprites{
        {"Birdhouse", {"BirdhouseHouseBlue", "BirdhouseLampOrange", "BirdhouseWheelPurple", "BirdhouseBirdRed"}},
        {"Balloon", {"BalloonBaseBlue", "DecoStar", "DecoHeart"}},
        {"Microphone", {"HornSmall", "HornCurly"}},
        {"SandSculpture", {"SandCastle", "SandShell", "SandFlag"}}};
    const json world = json::parse(ReadAll(saves / "DefaultSaveFile.json"), nullptr, false);
    ASSERT_TRUE(world.is_object());
    for (const auto& [name, parts] : sprites) {
        const json file = json::parse(ReadAll(saves / (name + "Storystarter.json")), nullptr, false);
        ASSERT_TRUE(file.is_object()) << name;
        EXPECT_EQ(file.at(name + "isCrafted"), Saved("flag", true)) << name;
        EXPECT_EQ(file.at(name + "partsSprites").at("value"), json(parts)) << name;
        EXPECT_EQ(world.at("isShowingVideoFirstTime" + name), Saved("flag", false)) << name;
    }
}

using StoryRoadTest = test::RoadRunTest;

// One save folder, touches alone: a car in the lake and Granpa on a bench, then the four
// part-by-part story starters made, each first video seen (the balloon's closed early once by the
// back key), the birdhouse reopened at its start page and its video replayed. The world is as it was
// after leaving, and a second run finds all four built, nothing moved and no first video.
TEST_F(StoryRoadTest, FourStoryStartersBuiltByTouchesStandInTheWorldAndStayThereNextTime) {
    const Outcome run = RunScript(WriteScript(StoryRoadScript()));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_THAT(run.err, ::testing::Not(::testing::HasSubstr("rror"))) << run.err;
    EXPECT_THAT(run.err, ::testing::Not(::testing::HasSubstr("not found"))) << run.err;

    // The first video of the birdhouse plays with the world away, and it comes back under the making page.
    EXPECT_THAT(Scenes(folder / "birdhouse-video.json"), Not(Contains("World")));
    EXPECT_THAT(Scenes(folder / "birdhouse-making.json"), IsSupersetOf({"World", "Birdhouse"}));
    EXPECT_EQ(ActiveCount(folder / "birdhouse-making.json", "PartMakingCanvas"), 1);
    EXPECT_THAT(Scenes(folder / "birdhouse-built.json"), UnorderedElementsAre("Preload", "World"));
    // The balloon's first video, closed early by the back key, leads back to the world; the next
    // key plays it whole and opens the making page, the birdhouse still built.
    EXPECT_THAT(Scenes(folder / "balloon-video.json"), Not(Contains("World")));
    EXPECT_THAT(Scenes(folder / "balloon-closed-early.json"), UnorderedElementsAre("Preload", "World"));
    EXPECT_THAT(Scenes(folder / "balloon-making.json"), IsSupersetOf({"World", "Balloon"}));
    EXPECT_EQ(ActiveCount(folder / "balloon-making.json", "PartMakingCanvas"), 1);
    // A quarter of the pixels of the full-size picture.
    EXPECT_EQ(PurpleWheelPixels(folder / "garden.png"), 0) << "no birdhouse before it is built";
    for (const char* shot : {"birdhouse-built.png", "world-before.png", "world-after.png"})
        EXPECT_GT(PurpleWheelPixels(folder / shot), 75) << shot << ": the birdhouse with its purple wheel";
    for (const char* kind : {"balloon", "microphone", "sand"}) {
        EXPECT_THAT(Scenes(folder / (std::string(kind) + "-built.json")), UnorderedElementsAre("Preload", "World")) << kind;
        EXPECT_TRUE(test::ReadPicture(folder / (std::string(kind) + "-parts.png"))) << kind;
    }
    EXPECT_EQ(ActiveChildren(folder / "balloon-built.json", std::string(kBalloon) + "/Base"), 2) << "the star and the heart";
    EXPECT_EQ(ActiveChildren(folder / "microphone-built.json", kMicrophoneHorns), 2);
    EXPECT_EQ(ActiveChildren(folder / "sand-built.json", kSandSculptureBase), 2);
    // Reopened, the birdhouse shows its start page at once; its video replayed, the world comes
    // back under the start page, and leaving it leaves the world as it was.
    EXPECT_THAT(Scenes(folder / "birdhouse-reopened.json"), IsSupersetOf({"World", "Birdhouse"}));
    EXPECT_EQ(ActiveCount(folder / "birdhouse-reopened.json", "StartPageCanvas"), 1);
    EXPECT_THAT(Scenes(folder / "birdhouse-replay.json"), Not(Contains("World")));
    EXPECT_EQ(ActiveCount(folder / "birdhouse-after-replay.json", "StartPageCanvas"), 1);
    test::ExpectSameWorld(folder / "world-before.json", folder / "world-after.json");

    ExpectTheFourRecords(dataFolder() / "saves");
    const auto after = test::WorldObjects(folder / "world-after.json");
    ASSERT_TRUE(after.contains(kCar) && after.contains(kGranpa));
    EXPECT_LT(after.at(kCar).at("position")[1].get<double>(), -3.1) << "in the lake";
    EXPECT_NEAR(after.at(kCar).at("position")[0].get<double>() - after.at("SceneHolder/Lake").at("position")[0].get<double>(), 0.5, 0.5);
    EXPECT_NEAR(after.at(kGranpa).at("position")[0].get<double>(),
                after.at("SceneHolder/Campfire/Campfire/BenchLeftSeat").at("position")[0].get<double>(), 0.5)
        << "on the bench";

    // A second run on that folder: everything built and in place, and the birdhouse opens at its start page.
    const Outcome second = RunScript(WriteScript(SecondRunScript()));
    ASSERT_EQ(second.exitCode, 0) << second.err;
    for (const char* fault : {"rror", "not found", "Sound event not found"})
        EXPECT_THAT(second.err, Not(HasSubstr(fault))) << second.err;
    const auto again = test::WorldObjects(folder / "again.json");
    for (const char* moved : {kCar, kGranpa}) {
        ASSERT_TRUE(again.contains(moved)) << moved;
        EXPECT_TRUE(test::SamePlace(again.at(moved), after.at(moved))) << moved;
    }
    EXPECT_GT(PurpleWheelPixels(folder / "again.png"), 75) << "the birdhouse";
    EXPECT_EQ(ActiveChildren(folder / "again.json", std::string(kBalloon) + "/Base"), 2);
    EXPECT_EQ(ActiveChildren(folder / "again.json", kMicrophoneHorns), 2);
    EXPECT_EQ(ActiveChildren(folder / "again.json", kSandSculptureBase), 2);
    EXPECT_THAT(Scenes(folder / "again-birdhouse.json"), IsSupersetOf({"World", "Birdhouse"})) << "no first video";
    EXPECT_EQ(ActiveCount(folder / "again-birdhouse.json", "StartPageCanvas"), 1);
}

}  // namespace
