/*
 * Checks how the camera maps between screen pixels, world units and the 0 to 1 viewport, and which
 * camera counts as the main one. Scenes are loaded from JSON text, and the expected numbers follow
 * from the screen size, the camera position and the orthographic size, which is half the visible
 * height.
 */
#include <gmock/gmock.h>

#include "platform/render/Camera.h"
#include "tests/support/EngineFixture.h"

namespace {

class CameraTest : public test::EngineFixture {
protected:
    // The extra text lands inside the Camera component after orthographicSize, so it must begin
    // with a comma. The result is whatever main() finds and is null when extra disables the
    // camera.
    engine::Camera* LoadCamera(const std::string& extra = "") {
        engine().screen() = {1600, 900};
        LoadSceneText("Cam", R"({"objects": [{"name": "Cam", "tag": "MainCamera", "position": [10, -2, -10],
            "components": [{"type": "Camera", "orthographicSize": 4.5)" + extra + "}]}]}");
        return engine::Camera::main();
    }
};

// One point written in three coordinate systems.
struct Corner {
    engine::Vector3 screen;
    engine::Vector3 world;
    engine::Vector2 viewport;
};

TEST_F(CameraTest, ScreenCornersMapToTheViewCorners) {
    const engine::Camera* camera = LoadCamera();
    ASSERT_TRUE(camera);
    // 900 pixels show 9 units: 100 pixels per unit, 16 units across, around (10, -2).
    const Corner corners[] = {{{0, 0, 0}, {2, -6.5f, 0}, {0, 0}},
                              {{1600, 0, 0}, {18, -6.5f, 0}, {1, 0}},
                              {{0, 900, 0}, {2, 2.5f, 0}, {0, 1}},
                              {{1600, 900, 0}, {18, 2.5f, 0}, {1, 1}},
                              {{800, 450, 0}, {10, -2, 0}, {0.5f, 0.5f}}};
    for (const Corner& c : corners) {
        const engine::Vector3 world = camera->ScreenToWorldPoint(c.screen);
        EXPECT_NEAR(world.x, c.world.x, 1e-4f);
        EXPECT_NEAR(world.y, c.world.y, 1e-4f);
        // The camera stands at z = -10, yet the world point must lie exactly on the z = 0 plane.
        EXPECT_EQ(world.z, 0);
        const engine::Vector3 back = camera->WorldToScreenPoint(c.world);
        EXPECT_NEAR(back.x, c.screen.x, 1e-3f);
        EXPECT_NEAR(back.y, c.screen.y, 1e-3f);
        const engine::Vector3 viewport = camera->WorldToViewportPoint(c.world);
        EXPECT_NEAR(viewport.x, c.viewport.x, 1e-5f);
        EXPECT_NEAR(viewport.y, c.viewport.y, 1e-5f);
    }
    EXPECT_EQ(camera->pixelWidth(), 1600);
    EXPECT_EQ(camera->pixelHeight(), 900);
    EXPECT_EQ(camera->ViewMin(), engine::Vector2(2, -6.5f));
    EXPECT_EQ(camera->ViewMax(), engine::Vector2(18, 2.5f));
}

TEST_F(CameraTest, NoMainCameraWhenNoneOrSwitchedOff) {
    // No scene is loaded yet at this point.
    EXPECT_EQ(engine::Camera::main(), nullptr);
    EXPECT_EQ(LoadCamera(R"(, "enabled": false)"), nullptr);
}

TEST_F(CameraTest, TaggedCameraWinsOverAnEarlierOne) {
    // Other comes first in the scene, so taking the first camera found would give the wrong name.
    LoadSceneText("Two", R"({"objects": [
        {"name": "Other", "components": [{"type": "Camera"}]},
        {"name": "Tagged", "tag": "MainCamera", "components": [{"type": "Camera"}]}]})");
    ASSERT_TRUE(engine::Camera::main());
    EXPECT_EQ(engine::Camera::main()->object().name(), "Tagged");
}

}  // namespace
