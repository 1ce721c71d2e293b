/*
 * Checks which outlines a polygon collider takes over from a sprite, and which physics layers the
 * UI layer meets. The first test loads a collider with paths of its own, replaces them, and steps
 * the engine before asking which points it covers. The second only reads the physics world's layer
 * matrix, by layer name.
 */
#include <gtest/gtest.h>

#include "platform/app/Engine.h"
#include "platform/log/Log.h"
#include "platform/physics/LayerCollisionMatrix.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/render/Sprite.h"
#include "platform/scene/PhysicsLayers.h"
#include "tests/support/EngineFixture.h"

namespace {

class SpritePathsTest : public test::EngineFixture {};

TEST_F(SpritePathsTest, ASpritesShapesReplaceEveryPathAndThoseWithoutAreaAreLeftOutQuietly) {
    LoadSceneText("Shapes", R"({"objects": [{"name": "Twin", "components": [{"type": "PolygonCollider2D",
        "paths": [[[-9, -9], [-8, -9], [-8, -8]], [[8, 8], [9, 8], [9, 9]], [[0, 5], [1, 5], [1, 6]]]}]}]})");
    auto& collider = *engine().FindObject("Twin")->GetComponent<engine::PolygonCollider2D>();
    engine::Sprite sprite;
    // Only the unit square has an area. The second shape lies on one line and the third has two
    // points, so three old paths become one.
    sprite.physicsShapes = {{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}},
                            {{2, 0}, {3, 0}, {4, 0}},
                            {{5, 5}, {6, 6}}};
    collider.SetPathsFromSprite(sprite);
    EXPECT_EQ(collider.pathCount(), 1);
    EXPECT_FALSE(collider.pieces().empty());
    Step();
    EXPECT_TRUE(collider.OverlapPoint({0.2f, 0.2f}));
    // This point lies inside the first triangle of the scene text, so a hit would mean that the
    // old path survived.
    EXPECT_FALSE(collider.OverlapPoint({-8.9f, -8.95f})) << "the old paths are gone";
    EXPECT_EQ(engine::Log::Count("degenerate"), 0);
    EXPECT_EQ(engine::Log::Count("Warning"), 0);
}

TEST_F(SpritePathsTest, TheInterfaceLayerMeetsOnlyItself) {
    const auto& matrix = engine().GetService<engine::PhysicsWorld>()->layerMatrix();
    const int ui = engine::PhysicsLayers::NameToLayer("UI");
    for (const char* other : {"Default", "Holder", "Tuftkin", "Hot Spot", "Stand area", "Drink", "Fire", "Mouth", "Soil",
                              "SoilSpot", "Storystarter", "Water", "BirdPlace"})
        EXPECT_FALSE(matrix.Meet(ui, engine::PhysicsLayers::NameToLayer(other))) << other;
    EXPECT_TRUE(matrix.Meet(ui, ui));
    // Shows that the matrix does let other pairs meet, so the refusals above mean something.
    EXPECT_TRUE(matrix.Meet(engine::PhysicsLayers::NameToLayer("Holder"), engine::PhysicsLayers::NameToLayer("Tuftkin")));
}

}  // namespace
