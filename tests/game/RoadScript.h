#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "tests/game/BinaryRun.h"

namespace test {

// The scripts of the roads through the real binary are played at this picture size.
inline constexpr int kRoadPictureWidth = 960, kRoadPictureHeight = 540;

// The world's strip of parts is a ring this long; the camera opens over the lake.
inline constexpr float kRingLength = 211.2f;
inline constexpr float kLakeX = 96;

// A point on a workshop page in canvas units from its middle (the page is 1920 x 1080 across the view).
struct PagePoint {
    float x = 0, y = 0;
};

// A road's script as text: its steps, and the camera's walks between them.
class RoadScript {
public:
    void Add(const nlohmann::json& step) { text_ += step.dump() + ","; }
    // Always rightwards round the ring, so every walk is the same kind of swipe.
    void WalkTo(float x);
    void StartAt(float x) { cameraX_ = x; }
    std::string Text() const { return "[" + text_ + R"({"frames": 1}])"; }

private:
    std::string text_;
    float cameraX_ = kLakeX;
};

// A script point on an object, found by its path.
nlohmann::json At(const std::string& path);
// A script point on a workshop page.
nlohmann::json OnScreen(PagePoint point);

// Runs the real binary on "World" at the roads' picture size, in a save folder past its first
// start (which would delete the saves on the way to the menu).
class RoadRunTest : public BinaryRunTest {
protected:
    void SetUp() override;
    Outcome RunScript(const std::string& scriptFile) const;
};

}  // namespace test
