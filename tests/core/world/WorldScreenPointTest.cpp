/*
 * Checks that a screen point is turned into a world position through the main camera. The small
 * world has no camera, so the test adds one away from the origin.
 */
#include "platform/app/Engine.h"
#include "platform/render/Camera.h"
#include "tests/core/world/WorldFixture.h"

namespace {

using WorldScreenPointTest = test::WorldFixture;

TEST_F(WorldScreenPointTest, ScreenPointsLandOnTheWorldPlaneThroughTheMainCamera) {
    WorldManager& world = LoadWorld();
    engine::Object* camera = engine().CreateObject("Main Camera");
    camera->transform().SetPosition({3, 2, -10});
    camera->AddComponent<engine::Camera>();
    const engine::ScreenSize screen = engine().screen();

    // The middle of the screen must give the camera's own x and y. The input depth of 7 has no
    // effect: the result lies at z = 0.
    const engine::Vector3 centre = world.ConvertScreenToWorldCoordinate(
        {screen.width / 2.0f, screen.height / 2.0f, 7});
    EXPECT_FLOAT_EQ(centre.x, 3);
    EXPECT_FLOAT_EQ(centre.y, 2);
    EXPECT_FLOAT_EQ(centre.z, 0);
    // The bottom edge is half the view's height (5) below the camera.
    EXPECT_FLOAT_EQ(world.ConvertScreenToWorldCoordinate({screen.width / 2.0f, 0, 0}).y, -3);
}

}  // namespace
