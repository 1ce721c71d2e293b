#include <gmock/gmock.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/game/BinaryRun.h"
#include "tests/support/Pictures.h"

namespace {

using test::CameraWalk;
using test::Outcome;
using test::ReadAll;
using test::Saved;
using json = nlohmann::json;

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
    const auto frame = test::ReadPicture(picture);
    if (!frame) return 0;
    long count = 0;
    for (int y = 0; y < frame->height; ++y)
        for (int x = 0; x < frame->width; ++x) {
            const engine::Color c = frame->At(x, y);
            count += std::abs(c.r - 0.79f) < 0.08f && std::abs(c.g - 0.66f) < 0.08f && std::abs(c.b - 0.96f) < 0.05f;
        }
    return count;
}

std::vector<std::string> ScenesOf(const std::filesystem::path& dump) {
    const json read = json::parse(ReadAll(dump), nullptr, false);
    std::vector<std::string> scenes;
    if (read.is_object())
        for (const auto& scene : read.at("scenes")) scenes.push_back(scene.get<std::string>());
    return scenes;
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

    EXPECT_THAT(ScenesOf(folder / "video.json"), ::testing::Not(::testing::Contains("World"))) << "the world is away";
    EXPECT_THAT(ScenesOf(folder / "video.json"), ::testing::Contains("Birdhouse"));
    EXPECT_THAT(ScenesOf(folder / "making.json"), ::testing::IsSupersetOf({"World", "Birdhouse"}));
    EXPECT_THAT(ScenesOf(folder / "built.json"), ::testing::UnorderedElementsAre("Preload", "World")) << "the workshop closed";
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
    EXPECT_THAT(ScenesOf(folder / "opened.json"), ::testing::Not(::testing::Contains("World"))) << "the first video";
    EXPECT_THAT(ScenesOf(folder / "making.json"), ::testing::IsSupersetOf({"World", "Bath"}));
    EXPECT_THAT(ScenesOf(folder / "built.json"), ::testing::UnorderedElementsAre("Preload", "World")) << "the workshop closed";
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
    EXPECT_THAT(ScenesOf(folder / "again.json"), ::testing::IsSupersetOf({"World", "Bath"})) << "no video took the world away";
    const json again = json::parse(ReadAll(folder / "again.json"), nullptr, false);
    const json* startPage = Find(again, "StartPageCanvas");
    ASSERT_TRUE(startPage);
    EXPECT_EQ(startPage->at("activeInHierarchy"), true);
}

}  // namespace
