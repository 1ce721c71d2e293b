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

}  // namespace
