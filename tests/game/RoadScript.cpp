/*
 * Turns world and canvas positions into script steps and picture pixels, and runs the binary at
 * the picture size those conversions assume.
 */
#include "tests/game/RoadScript.h"

#include <cmath>
#include <fstream>

namespace test {
namespace {

// The view is 19.2 units across.
constexpr int kPixelsPerUnit = kRoadPictureWidth * 10 / 192;
constexpr float kPixelsPerCanvasUnit = static_cast<float>(kRoadPictureWidth) / 1920;

}  // namespace

void RoadScript::WalkTo(float x) {
    // Adding the ring's length keeps a leftward difference positive: 96 to 57.6 gives -38.4 +
    // 211.2 = 172.8 units. The walk's text brings its own trailing comma, as Add's steps do.
    text_ += CameraWalk(std::fmod(x - cameraX_ + kRingLength, kRingLength), kPixelsPerUnit);
    cameraX_ = x;
    Add({{"wait", 0.5}});
}

nlohmann::json At(const std::string& path) { return {{"at", path}}; }

nlohmann::json OnScreen(PagePoint point) {
    // At half a pixel per canvas unit, {430, 150} becomes [695, 345].
    return nlohmann::json::array({kRoadPictureWidth / 2.f + point.x * kPixelsPerCanvasUnit,
                                  kRoadPictureHeight / 2.f + point.y * kPixelsPerCanvasUnit});
}

void RoadRunTest::SetUp() {
    BinaryRunTest::SetUp();
    std::filesystem::create_directories(dataFolder());
    // An ofstream creates no folders, hence the call above; the temporary closes here, so the file
    // is written before any run.
    std::ofstream(dataFolder() / "preferences.json") << R"({"isIntroVideoShown": {"type": "flag", "value": true}})";
}

Outcome RoadRunTest::RunScript(const std::string& scriptFile) const {
    const std::string size = std::to_string(kRoadPictureWidth) + "x" + std::to_string(kRoadPictureHeight);
    return RunIn(folder, {"--headless", "--scene", "World", "--save-dir", dataFolder().string(), "--size", size,
                          "--script", scriptFile});
}

}  // namespace test
