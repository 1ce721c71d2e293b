#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/game/BinaryRun.h"
#include "tests/support/Pictures.h"

using ::testing::HasSubstr;
using ::testing::Not;

namespace {

using HeadlessBinaryTest = test::BinaryRunTest;
using test::Outcome;
using test::CameraWalk;
using test::ReadAll;

TEST_F(HeadlessBinaryTest, PlaysTheScriptAndWritesTheDumpIntoTheGivenFolders) {
    const auto dump = folder / "dump.json";
    const Outcome run =
        Run(HeadlessWith("Preload", WriteScript(R"([{"frames": 4}, {"dump": ")" + dump.string() + R"("}])")));
    ASSERT_EQ(run.exitCode, 0) << run.err;

    // Parsing without exceptions turns a missing or broken dump into a value that fails the next
    // assertion, which prints the text.
    const auto document = nlohmann::json::parse(ReadAll(dump), nullptr, false);
    ASSERT_TRUE(document.is_object()) << ReadAll(dump);
    EXPECT_EQ(document.at("scenes"), nlohmann::json::array({"MainMenu"})) << "the boot scene goes on to the menu";
    EXPECT_EQ(document.at("frame"), 5) << "the frame that loads the start scene, then the script's";
    EXPECT_TRUE(document.at("objects").is_array());
    EXPECT_TRUE(std::filesystem::is_directory(folder / "data" / "saves")) << "--save-dir holds the save files";
}

TEST_F(HeadlessBinaryTest, TheWorldStartsWithoutAComplaintAndItsScreenshotIsWritten) {
    const auto picture = folder / "world.png";
    const Outcome run = Run({"--headless", "--scene", "World", "--save-dir", (folder / "data").string(), "--frames",
                             "20", "--size", "192x108", "--screenshot", picture.string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_THAT(run.err, Not(HasSubstr("error"))) << "the eleven parts load without a complaint";
    const std::string png = ReadAll(picture);
    // A PNG file opens with a signature of eight bytes. The first is not a letter and the next
    // three spell PNG, hence the offset of 1 below.
    ASSERT_GE(png.size(), 8u);
    EXPECT_EQ(png.substr(1, 3), "PNG");
}

bool IsPart(const nlohmann::json& object) {
    const auto& kinds = object.at("components");
    return object.at("parent") == "SceneHolder" && std::find(kinds.begin(), kinds.end(), "SceneCommander") != kinds.end();
}

int Occurrences(const std::string& text, const std::string& part) {
    int count = 0;
    // The search goes on one character after each hit, so overlapping matches count too.
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// A new player's first run, from the boot scene on an empty save folder, with a browser that
// would leave a mark if it were ever started.
TEST_F(HeadlessBinaryTest, AFirstRunGoesFromTheMenuIntoTheWorldAndBackAndOpensAPageLinkOnlyThroughTheGate) {
    const auto bin = folder / "bin";
    std::filesystem::create_directories(bin);
    const auto marker = folder / "browser-started";
    std::ofstream(bin / "xdg-open") << "#!/bin/sh\ntouch '" << marker.string() << "'\n";
    std::filesystem::permissions(bin / "xdg-open", std::filesystem::perms::owner_all);
    const std::string script = std::string(TUFTKINS_ASSET_DIR) + "/../tests/game/scripts/FrontEndTour.json";
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", (bin.string() + ":" + path).c_str(), 1);
    const Outcome run = RunIn(folder, {"--headless", "--save-dir", (folder / "data").string(), "--size", "960x540",
                                       "--script", script});
    setenv("PATH", path.c_str(), 1);
    ASSERT_EQ(run.exitCode, 0) << run.err;

    const auto world = nlohmann::json::parse(ReadAll(folder / "world.json"), nullptr, false);
    ASSERT_TRUE(world.is_object());
    EXPECT_EQ(world.at("scenes"), nlohmann::json::array({"World"})) << "the loading screen has gone";
    std::vector<std::string> parts;
    for (const auto& object : world.at("objects"))
        if (IsPart(object)) parts.push_back(object.at("name"));
    EXPECT_EQ(parts, (std::vector<std::string>{"Stage", "DolvikHouse", "MidlaHouse", "Campfire", "BraskoHouse", "Lake",
                                               "Garden", "LumsaHouse", "Picnic", "NerithHouse", "TovrinHouse"}));
    const auto page = nlohmann::json::parse(ReadAll(folder / "page.json"), nullptr, false);
    EXPECT_EQ(page.at("scenes"), nlohmann::json::array({"ParentPage"}));

    EXPECT_EQ(Occurrences(run.err, "opened link "), 1) << run.err;
    EXPECT_THAT(run.err, HasSubstr("opened link http://example.org/tuftkins/privacy/\n"));
    EXPECT_FALSE(std::filesystem::exists(marker)) << "a headless run starts no browser";
    EXPECT_THAT(run.err, Not(HasSubstr("error")));
    for (const char* picture : {"intro.png", "menu.png", "loading.png", "world.png", "page.png", "wrong-year.png"})
        EXPECT_TRUE(std::filesystem::exists(folder / picture)) << picture;
}

// Each object of a dump by name: its world position and its parent's path.
std::map<std::string, std::pair<nlohmann::json, nlohmann::json>> Places(const std::filesystem::path& dump) {
    std::map<std::string, std::pair<nlohmann::json, nlohmann::json>> places;
    const auto document = nlohmann::json::parse(ReadAll(dump), nullptr, false);
    if (!document.is_object()) return places;
    for (const auto& object : document.at("objects")) places[object.at("name")] = {object.at("position"), object.at("parent")};
    return places;
}

// The child swipes over to the stage, drops the ball into the carry basket, carries the basket
// to the middle and the game goes to the background; started again, the game shows both where
// they were.
TEST_F(HeadlessBinaryTest, AToyCarriedInTheBasketIsStillInItAfterTheGameStartsAgain) {
    const std::string registry = "SceneHolder/Stage/StagePlayground/Registry";
    const auto first = folder / "first.json";
    const auto second = folder / "second.json";
    const Outcome play = Run(HeadlessWith("World", WriteScript(R"([{"frames": 40},)" + CameraWalk(-96) + R"(
        {"drag": {"from": {"at": ")" + registry + R"(/StageBall"}, "to": {"at": ")" + registry +
                                                                  R"(/CarryBasket/Place1"}, "seconds": 0.5}},
        {"frames": 5},
        {"drag": {"from": {"at": ")" + registry + R"(/CarryBasket"}, "to": {"world": [-1.5, -4.6]}, "seconds": 0.6}},
        {"wait": 1}, {"pause": true}, {"dump": ")" + first.string() + R"("}])")));
    ASSERT_EQ(play.exitCode, 0) << play.err;
    const Outcome again = Run(HeadlessWith("World", WriteScript(R"([{"frames": 40}, {"dump": ")" + second.string() + R"("}])")));
    ASSERT_EQ(again.exitCode, 0) << again.err;

    const auto left = Places(first);
    const auto back = Places(second);
    ASSERT_TRUE(left.contains("StageBall") && back.contains("StageBall") && back.contains("CarryBasket"));
    EXPECT_EQ(left.at("StageBall").second, registry + "/CarryBasket/Place0") << "the first place took it";
    EXPECT_EQ(back.at("StageBall"), left.at("StageBall"));
    EXPECT_EQ(back.at("CarryBasket"), left.at("CarryBasket"));
    const nlohmann::json basketAt = back.at("CarryBasket").first;
    EXPECT_NEAR(basketAt[0].get<double>(), -1.5, 1e-3) << "where it was left";
    for (const Outcome* run : {&play, &again}) {
        EXPECT_THAT(run->err, Not(HasSubstr("error")));
        EXPECT_THAT(run->err, Not(HasSubstr("Error")));
    }
}

TEST_F(HeadlessBinaryTest, TheWorldAtTheGamesSizeLooksAsItsReferencePictureBeforeAndAfterATouch) {
    const auto before = folder / "before.png", after = folder / "after.png";
    const std::string script = R"([{"frames": 20}, {"screenshot": ")" + before.string() +
                               R"("}, {"tap": [960, 1000]}, {"frames": 3}, {"screenshot": ")" + after.string() + R"("}])";
    const Outcome run = Run(HeadlessWith("World", WriteScript(script)));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The world opens over the lake; its fish swims, so each picture is of its own frame.
    for (const auto& [shot, reference] : {std::pair{before, "WorldLakeOpening"}, std::pair{after, "WorldLakeAfterATap"}}) {
        const auto picture = test::ReadPicture(shot);
        ASSERT_TRUE(picture) << shot;
        EXPECT_TRUE(test::LooksLikePicture(*picture, test::ReferencePicture(reference))) << shot.filename();
    }
}

// No run may have met a name the game lacks: a clip, a sound, a picture.
void ExpectNoMissingName(const Outcome& run) {
    for (const char* missing : {"has no clip", "not found", "rror"}) EXPECT_THAT(run.err, Not(HasSubstr(missing)));
}

// The child swipes from the lake to the stage, seats Granma on the bench there and gives her the teddy; the game goes to the
// background. Started again, she sits there still, the teddy in her hand.
TEST_F(HeadlessBinaryTest, GranmaSeatedOnTheBenchWithATeddyIsThereAgainInTheNextRun) {
    const std::string scripts = std::string(TUFTKINS_ASSET_DIR) + "/../tests/game/scripts/";
    const std::vector<std::string> world = {"--headless", "--scene", "World", "--save-dir", (folder / "data").string(),
                                            "--size", "960x540", "--script"};
    auto with = [&](const std::string& script) {
        std::vector<std::string> args = world;
        args.push_back(scripts + script);
        return args;
    };
    const Outcome play = RunIn(folder, with("GranmaOnTheBench.json"));
    ASSERT_EQ(play.exitCode, 0) << play.err;
    const Outcome again = RunIn(folder, with("GranmaAgain.json"));
    ASSERT_EQ(again.exitCode, 0) << again.err;

    const std::string registry = "SceneHolder/Stage/StagePlayground/Registry";
    const auto left = Places(folder / "granma-first.json");
    const auto back = Places(folder / "granma-again.json");
    ASSERT_TRUE(left.contains("TuftkinGranma") && back.contains("TuftkinGranma") && back.contains("StageBear"));
    EXPECT_EQ(left.at("TuftkinGranma").second, registry);
    EXPECT_EQ(left.at("StageBear").second, registry + "/TuftkinGranma/Hand") << "the teddy is in her hand";
    const nlohmann::json seat = left.at("RightSeat").first;
    const nlohmann::json body = left.at("TuftkinGranma").first;
    EXPECT_NEAR(body[0].get<double>(), seat[0].get<double>(), 0.6) << "she sits on the right seat";
    EXPECT_EQ(back.at("TuftkinGranma"), left.at("TuftkinGranma"));
    EXPECT_EQ(back.at("StageBear"), left.at("StageBear"));
    ExpectNoMissingName(play);
    ExpectNoMissingName(again);
}

// The golden pixels of a picture within `radius` world units of a world point, the picture taken
// at 960x540 (50 pixels a unit) by a camera at `camera` (x, y).
int GoldenPixelsNear(const std::filesystem::path& picture, const nlohmann::json& camera, const nlohmann::json& at,
                     double radius) {
    const auto frame = test::ReadPicture(picture);
    if (!frame) return -1;
    const auto pixel = [](double world, double from, int half) { return static_cast<int>(half + 50 * (world - from)); };
    const double cx = camera[0].get<double>(), cy = camera[1].get<double>();
    const double x = at[0].get<double>(), y = at[1].get<double>();
    int golden = 0;
    for (int px = pixel(x - radius, cx, 480); px <= pixel(x + radius, cx, 480); ++px)
        for (int py = pixel(y - radius, cy, 270); py <= pixel(y + radius, cy, 270); ++py) {
            const engine::Color c = frame->At(px, py);
            golden += c.r > 0.93f && c.g > 0.78f && c.b < 0.55f && c.g - c.b > 0.33f;
        }
    return golden;
}

// The child swipes from the lake to the stage and hands Granma the trumpet lying in front of it:
// she plays it. Started again, she holds it still and plays again.
TEST_F(HeadlessBinaryTest, GranmaGivenTheTrumpetPlaysItAndPlaysItAgainInTheNextRun) {
    const std::string scripts = std::string(TUFTKINS_ASSET_DIR) + "/../tests/game/scripts/";
    const auto run = [&](const std::string& script) {
        return RunIn(folder, {"--headless", "--scene", "World", "--save-dir", (folder / "data").string(), "--size",
                              "960x540", "--script", scripts + script});
    };
    const Outcome play = run("GranmaPlaysTheTrumpet.json");
    ASSERT_EQ(play.exitCode, 0) << play.err;
    const Outcome again = run("GranmaPlaysTheTrumpetAgain.json");
    ASSERT_EQ(again.exitCode, 0) << again.err;

    const std::string granma = "SceneHolder/Stage/StagePlayground/Registry/TuftkinGranma";
    const auto before = Places(folder / "trumpet-before.json");
    const auto first = Places(folder / "trumpet-first.json");
    const auto back = Places(folder / "trumpet-again.json");
    for (const auto* places : {&before, &first, &back})
        ASSERT_TRUE(places->contains("StageTrumpet") && places->contains("TuftkinGranma") &&
                    places->contains("Main Camera"));
    EXPECT_EQ(first.at("StageTrumpet").second, granma + "/Hand");
    EXPECT_EQ(back.at("StageTrumpet").second, granma + "/Hand") << "under her hand anchor after the new start";
    EXPECT_EQ(back.at("StageTrumpet"), first.at("StageTrumpet"));

    // Her own clip shows the trumpet at her mouth; where it lay, nothing golden is left.
    const nlohmann::json& her = back.at("TuftkinGranma").first;
    const nlohmann::json& lay = before.at("StageTrumpet").first;
    const int near = GoldenPixelsNear(folder / "trumpet-before.png", before.at("Main Camera").first, her, 0.8);
    EXPECT_GT(GoldenPixelsNear(folder / "trumpet-playing.png", first.at("Main Camera").first, her, 0.8), near + 80);
    EXPECT_GT(GoldenPixelsNear(folder / "trumpet-again.png", back.at("Main Camera").first, her, 0.8), near + 80)
        << "playing again";
    EXPECT_GT(GoldenPixelsNear(folder / "trumpet-before.png", before.at("Main Camera").first, lay, 0.5), 100)
        << "the trumpet lies there";
    EXPECT_LT(GoldenPixelsNear(folder / "trumpet-playing.png", first.at("Main Camera").first, lay, 0.5), 10);
    ExpectNoMissingName(play);
    ExpectNoMissingName(again);
}

// The child swipes to Lumsa's house, opens it, lights her lamp, lowers her curtain and turns the
// night on; the game goes to the background. Started again, it is all as it was left.
TEST_F(HeadlessBinaryTest, LumsasOpenHouseWithItsLampLitAndCurtainDownAtNightIsSoInTheNextRun) {
    const std::string scripts = std::string(TUFTKINS_ASSET_DIR) + "/../tests/game/scripts/";
    const std::vector<std::string> world = {"--headless", "--scene", "World", "--save-dir", (folder / "data").string(),
                                            "--size", "960x540", "--script"};
    auto with = [&](const std::string& script) {
        std::vector<std::string> args = world;
        args.push_back(scripts + script);
        return args;
    };
    const Outcome play = RunIn(folder, with("LumsaEvening.json"));
    ASSERT_EQ(play.exitCode, 0) << play.err;
    const Outcome again = RunIn(folder, with("LumsaEveningAgain.json"));
    ASSERT_EQ(again.exitCode, 0) << again.err;

    const auto first = test::ReadPicture(folder / "lumsa-evening.png");
    const auto second = test::ReadPicture(folder / "lumsa-evening-again.png");
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(test::Compare(*second, *first, 1).Within()) << "the same evening: " << test::Compare(*second, *first, 1).Describe();
    // The sky at the top middle is its blue by day times the night's blue.
    const engine::Color sky = second->At(480, 520);
    EXPECT_LT(sky.r, 0.45f);
    EXPECT_GT(sky.b, sky.r + 0.15f);

    const auto places = Places(folder / "lumsa-evening-again.json");
    ASSERT_TRUE(places.contains("Curtain"));
    const std::string house = "SceneHolder/LumsaHouse/House";
    bool curtainDown = false;
    const auto document = nlohmann::json::parse(ReadAll(folder / "lumsa-evening-again.json"), nullptr, false);
    for (const auto& object : document.at("objects"))
        if (object.at("path") == house + "/Curtain") curtainDown = std::abs(object.at("position")[1].get<double>() - 1.17) < 1e-3;
    EXPECT_TRUE(curtainDown);
    const std::string saves = ReadAll(folder / "data" / "saves" / "DefaultSaveFile.json");
    for (const char* key : {"LumsaHouse_isHouseOpen", "LumsaHouse_isCurtainDown", "IsNightTime"})
        EXPECT_THAT(saves, HasSubstr(key));
    const auto lamp = nlohmann::json::parse(ReadAll(folder / "data" / "saves" / "LumsaWallLamp.json"), nullptr, false);
    ASSERT_TRUE(lamp.is_object());
    EXPECT_EQ(lamp.at("LumsaWallLamp_isTurnedOn").at("value"), true);
    ExpectNoMissingName(play);
    ExpectNoMissingName(again);
}

// Swiped from the lake to the stage, Granma dragged onto the sing place sings at the microphone.
TEST_F(HeadlessBinaryTest, GranmaOnTheSingPlaceSingsAtTheMicrophone) {
    const std::string script = std::string(TUFTKINS_ASSET_DIR) + "/../tests/game/scripts/GranmaSings.json";
    const Outcome run = RunIn(folder, {"--headless", "--scene", "World", "--save-dir", (folder / "data").string(),
                                       "--size", "960x540", "--script", script});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto document = nlohmann::json::parse(ReadAll(folder / "granma-sings.json"), nullptr, false);
    ASSERT_TRUE(document.is_object());
    // A source of a sound event is named after it and hangs from what makes the sound.
    int singing = 0;
    for (const auto& object : document.at("objects"))
        singing += object.at("name") == "singMic_TuftkinGranma" && object.at("activeInHierarchy") == true &&
                   object.at("parent") == "SceneHolder/Stage/Stage/Registry/TuftkinGranma";
    EXPECT_EQ(singing, 1) << "the song sounds from her, in the stage's registry";
    ExpectNoMissingName(run);
}

// A quick swipe to the left, 14 units in a tenth of a second, and its glide of 70 more.
constexpr const char* kFlickRight = R"({"drag": {"from": [1700, 1000], "to": [300, 1000], "seconds": 0.1}}, {"frames": 75},)";
constexpr const char* kFlickLeft = R"({"drag": {"from": [300, 1000], "to": [1700, 1000], "seconds": 0.1}}, {"frames": 75},)";

std::string Repeated(const std::string& steps, int times) {
    std::string all;
    for (int i = 0; i < times; ++i) all += steps;
    return all;
}

struct Dumped {
    std::string path;
    std::string parent;
    double x = 0, y = 0;
};

// Every object of a dump by its path.
std::map<std::string, Dumped> Objects(const std::filesystem::path& dump) {
    std::map<std::string, Dumped> objects;
    const auto document = nlohmann::json::parse(ReadAll(dump), nullptr, false);
    if (!document.is_object()) return objects;
    for (const auto& object : document.at("objects")) {
        const auto& at = object.at("position");
        const auto& parent = object.at("parent");
        objects[object.at("path")] = {object.at("path"), parent.is_string() ? parent.get<std::string>() : "",
                                      at[0].get<double>(), at[1].get<double>()};
    }
    return objects;
}

// The part an object of the strip stands in ("SceneHolder/<part>/..."), or empty.
std::string PartOf(const std::string& path) {
    const std::string holder = "SceneHolder/";
    if (path.rfind(holder, 0) != 0) return {};
    const auto end = path.find('/', holder.size());
    return end == std::string::npos ? std::string() : path.substr(0, end);
}

// The child goes round the strip more than twice each way with quick flicks, looks at the
// closing joins, and drags the ball from the stage to the left edge, where the camera scrolls
// across the seam, and onto Tovrin's ground. Started again, the game shows the camera and the
// strip exactly as they were left.
TEST_F(HeadlessBinaryTest, TheStripGoesRoundBothWaysAndComesBackAsItWasLeft) {
    const std::string ball = R"({"at": "SceneHolder/Stage/StagePlayground/Registry/StageBall"})";
    const auto before = folder / "before.json";
    const auto after = folder / "after.json";
    const auto turned = folder / "turned.json";
    const Outcome play = Run(HeadlessWith("World", WriteScript(R"([{"frames": 30}, {"dump": ")" + before.string() + R"("},)" +
        CameraWalk(105.6f) + R"({"frames": 2}, {"screenshot": ")" + (folder / "join-scene-and-sky.png").string() + R"("},)" +
        CameraWalk(13.2f) + R"({"frames": 2}, {"screenshot": ")" + (folder / "join-hills.png").string() + R"("},)" +
        CameraWalk(-118.8f) + Repeated(kFlickRight, 6) + R"({"dump": ")" + turned.string() + R"("},)" +
        Repeated(kFlickLeft, 6) + CameraWalk(-96) + R"(
        {"down": )" + ball + R"(}, {"frames": 1}, {"move": [60, 250], "seconds": 0.5},
        {"wait": 2}, {"screenshot": ")" + (folder / "seam.png").string() + R"("}, {"wait": 2.5},
        {"move": [960, 160], "seconds": 0.3}, {"up": true}, {"frames": 30},
        {"dump": ")" + after.string() + R"("}, {"pause": true}, {"quit": true}])")));
    ASSERT_EQ(play.exitCode, 0) << play.err;
    EXPECT_THAT(play.err, Not(HasSubstr("rror")));
    for (const char* picture : {"join-scene-and-sky.png", "join-hills.png", "seam.png"})
        EXPECT_TRUE(std::filesystem::exists(folder / picture)) << picture;

    const auto start = Objects(before);
    const auto end = Objects(after);
    const double stripLength = 11 * 19.2;
    EXPECT_GT(Objects(turned).at("Main Camera").x, 96 + 2 * stripLength) << "the flicks went round twice";
    EXPECT_LT(end.at("Main Camera").x, 96) << "as far back the other way, and on past the seam";
    const std::string movedBall = "SceneHolder/TovrinHouse/Playground/Registry/StageBall";
    ASSERT_TRUE(end.contains(movedBall)) << "the ball lies on Tovrin's ground";
    int inParts = 0;
    for (const auto& [path, object] : start) {
        const std::string part = PartOf(path);
        // The lake's fish swims all the time: its place is its own.
        if (part.empty() || path.find("StageBall") != std::string::npos || path.find("/FishHolder/") != std::string::npos)
            continue;
        SCOPED_TRACE(path);
        ++inParts;
        ASSERT_TRUE(end.contains(path));
        EXPECT_NEAR(end.at(path).x - end.at(part).x, object.x - start.at(part).x, 1e-3);
        EXPECT_NEAR(end.at(path).y - end.at(part).y, object.y - start.at(part).y, 1e-3);
    }
    EXPECT_GT(inParts, 150) << "every object of every part";

    std::vector<double> parts;
    for (const auto& name : {"Stage", "DolvikHouse", "MidlaHouse", "Campfire", "BraskoHouse", "Lake", "Garden",
                             "LumsaHouse", "Picnic", "NerithHouse", "TovrinHouse"})
        parts.push_back(end.at(std::string("SceneHolder/") + name).x);
    std::sort(parts.begin(), parts.end());
    for (std::size_t i = 1; i < parts.size(); ++i) EXPECT_NEAR(parts[i] - parts[i - 1], 19.2, 1e-3) << "they abut";
    const double cameraX = end.at("Main Camera").x;
    EXPECT_LT(cameraX, -19.2) << "the edge scroll went past the seam";
    EXPECT_LE(parts.front() - 9.6, cameraX - 9.6);
    EXPECT_GE(parts.back() + 9.6, cameraX + 9.6);

    const auto again = folder / "again.json";
    const auto later = folder / "later.json";
    const Outcome next = Run(HeadlessWith("World", WriteScript(R"([{"frames": 25}, {"dump": ")" + again.string() +
                                                                R"("}, {"frames": 15}, {"dump": ")" + later.string() + R"("}])")));
    ASSERT_EQ(next.exitCode, 0) << next.err;
    EXPECT_THAT(next.err, Not(HasSubstr("rror")));
    EXPECT_THAT(next.err, Not(HasSubstr("not restored")));
    for (const auto& dump : {again, later}) {
        SCOPED_TRACE(dump.filename().string());
        const auto back = Objects(dump);
        for (const auto& [path, object] : end) {
            const bool isBackground = object.parent == "SkyLayer" || object.parent == "MiddlegroundLayer";
            if (path != "Main Camera" && object.parent != "SceneHolder" && !isBackground) continue;
            SCOPED_TRACE(path);
            ASSERT_TRUE(back.contains(path));
            // The backgrounds' holders drift by one step instead of the many of the first run.
            EXPECT_NEAR(back.at(path).x, object.x, isBackground ? 1e-3 : 1e-5);
            EXPECT_NEAR(back.at(path).y, object.y, 1e-5);
        }
        EXPECT_EQ(back.at(movedBall).parent, "SceneHolder/TovrinHouse/Playground/Registry");
    }
}

TEST_F(HeadlessBinaryTest, MissingSceneExitsWithAnErrorNamingIt) {
    // The empty script has nothing to fail on, which leaves the scene as the cause of the error.
    const Outcome run = Run(HeadlessWith("Missing", WriteScript("[]")));
    EXPECT_NE(run.exitCode, 0);
    EXPECT_THAT(run.err, HasSubstr("Scene not found: Missing"));
}

TEST_F(HeadlessBinaryTest, UnknownScriptStepExitsWithAnErrorNamingIt) {
    const auto dump = folder / "dump.json";
    // The good dump step stands before the bad one. A runner that checked each step only on
    // reaching it would have left dump.json behind.
    const Outcome run =
        Run(HeadlessWith("Preload", WriteScript(R"([{"dump": ")" + dump.string() + R"("}, {"hop": 2}])")));
    EXPECT_NE(run.exitCode, 0);
    EXPECT_THAT(run.err, HasSubstr("hop"));
    EXPECT_FALSE(std::filesystem::exists(dump)) << "no step of a bad script runs";
}

// Help goes to standard output with exit code 0, while a refusal goes to standard error. The bad
// argument is --headless without its last letter, so a shortened option must not be taken for the
// full one.
TEST_F(HeadlessBinaryTest, HelpListsTheOptionsAndAnUnknownArgumentIsRefused) {
    const Outcome help = Run({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    for (const char* option : {"--headless", "--scene", "--save-dir", "--script", "--frames"})
        EXPECT_THAT(help.out, HasSubstr(option));

    const Outcome bad = Run({"--headles"});
    EXPECT_NE(bad.exitCode, 0);
    EXPECT_THAT(bad.err, HasSubstr("unknown argument: --headles"));
}

// A child's world from an earlier run, with a craft file that was damaged meanwhile: the game
// starts from the boot scene, goes through the menu into the world and shows it; the damaged file
// is kept aside and the crafts whose pieces are not in the world yet stay saved as they were.
TEST_F(HeadlessBinaryTest, TheWorldOpensOverAnEarlierRunsCraftsAndADamagedCraftFileIsKeptAside) {
    const auto saves = folder / "data" / "saves";
    std::filesystem::create_directories(saves);
    std::ofstream(folder / "data" / "preferences.json") << R"({"isIntroVideoShown": {"type": "flag", "value": true}})";
    const std::string plants = R"({"craftsCount": {"type": "int", "value": 1},
        "Plant0isSpawned": {"type": "flag", "value": true},
        "Plant0partsSprites": {"type": "textList", "value": ["Stem", "Bloom"]}})";
    std::ofstream(saves / "PlantTool.json") << plants;
    std::ofstream(saves / "BathStorystarter.json") << R"({"BathisCrafted": {"type": "flag", "value": true}})";
    std::ofstream(saves / "MaskTool.json") << "Mask0partsSprites = leaf";

    const auto dump = folder / "world.json";
    const auto picture = folder / "world.png";
    const Outcome run = RunIn(folder, {"--headless", "--scene", "Preload", "--save-dir", (folder / "data").string(),
                                       "--size", "960x540", "--script", WriteScript(R"([{"frames": 10},
        {"tap": {"at": "Canvas/PlayButton"}}, {"wait": 5.0}, {"frames": 10},
        {"dump": ")" + dump.string() + R"("}, {"screenshot": ")" + picture.string() + R"("}, {"pause": true}])")});
    ASSERT_EQ(run.exitCode, 0) << run.err;

    const auto world = nlohmann::json::parse(ReadAll(dump), nullptr, false);
    ASSERT_TRUE(world.is_object());
    EXPECT_EQ(world.at("scenes"), nlohmann::json::array({"World"}));
    EXPECT_TRUE(std::filesystem::exists(picture));
    EXPECT_EQ(Occurrences(run.err, "Save file 'MaskTool'"), 1) << run.err;
    EXPECT_TRUE(std::filesystem::exists(saves / "MaskTool.json.damaged"));
    EXPECT_FALSE(std::filesystem::exists(saves / "MaskTool.json"));
    EXPECT_EQ(Occurrences(run.err, "Failed to get new instance of Craft Plant"), 0) << "the plant is in the world";
    EXPECT_EQ(Occurrences(run.err, "The Bath story starter is built, but the world has none to show it"), 1);
    EXPECT_EQ(ReadAll(saves / "PlantTool.json"), plants) << "nothing changed, so nothing was written";
    EXPECT_TRUE(std::filesystem::exists(saves / "BathStorystarter.json"));
}

}  // namespace
