/*
 * Builds the scene text for a world with a camera and two background rings, then lets tests move
 * that camera and reload the world from its saves. SetUp prepares strings and the screen size but
 * loads nothing itself, so a test calls LoadWorld before Camera or MoveCamera has a scene to work
 * on. One string creates the parts and the other refers to them by path, so names and counts must
 * agree between the two.
 */
#include "tests/core/world/CameraRingFixture.h"

#include <string>

#include "platform/app/Engine.h"
#include "platform/render/Camera.h"

namespace test {

namespace {

// The End marker stands one part width past the last part: five parts from x 30 put it at 80,
// which makes the ring 50 long.
std::string Parts(const std::string& prefix, int count, float firstX, float y) {
    std::string parts;
    for (int i = 0; i < count; ++i)
        parts += R"({"name": ")" + prefix + std::to_string(i) + R"(", "position": [)" +
                 std::to_string(firstX + 10 * i) + ", " + std::to_string(y) + "]},";
    return parts + R"({"name": ")" + prefix + R"(End", "position": [)" + std::to_string(firstX + 10 * count) + ", " +
           std::to_string(y) + "]}";
}

std::string Paths(const std::string& holder, const std::string& prefix, int count) {
    std::string paths;
    for (int i = 0; i < count; ++i) paths += (i ? ", \"" : "\"") + holder + "/" + prefix + std::to_string(i) + "\"";
    return "[" + paths + "]";
}

}  // namespace

void CameraRingFixture::SetUp() {
    WorldFixture::SetUp();
    engine().screen() = {1000, 500};
    worldObjectsBefore = R"(
  {"name": "Main Camera", "tag": "MainCamera", "position": [50, 0, -10],
   "components": [{"type": "Camera", "orthographicSize": 2.5}]},
  {"name": "SkyHolder", "children": [)" + Parts("Sky", 5, 30, 0) + R"(]},
  {"name": "HillsHolder", "children": [)" + Parts("Hills", 7, 20, -0.5f) + "]},";
    scrollerFields = R"(, "skyLayer": "SkyHolder", "middlegroundLayer": "HillsHolder", "skyParts": )" +
                     Paths("SkyHolder", "Sky", 5) + R"(, "middlegroundParts": )" + Paths("HillsHolder", "Hills", 7) +
                     R"(, "skyEnd": "SkyHolder/SkyEnd", "middlegroundEnd": "HillsHolder/HillsEnd",
                         "cameraDefaultPosition": [50, 0, -10])";
}

engine::Transform& CameraRingFixture::Camera() { return engine::Camera::main()->transform(); }

void CameraRingFixture::MoveCamera(float moveX) {
    Camera().SetPosition(Camera().position() + engine::Vector3{moveX, 0, 0});
    Step();
}

WorldManager& CameraRingFixture::StoreAndReload() {
    engine().SetApplicationPaused(true);
    Restart();
    // Set again after the restart so that the reloaded world gets the same 2:1 screen as the
    // first.
    engine().screen() = {1000, 500};
    return LoadWorld();
}

}  // namespace test
