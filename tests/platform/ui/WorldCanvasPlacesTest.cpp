/*
 * Checks that on a world canvas an element's rectangle and its object's transform describe the
 * same place, whichever of the two is changed. Tests load one scene, move an object or a
 * rectangle, and compare transforms, screen rectangles and Physics2D hits; Step runs the engine on
 * where layout or physics has to catch up. On a screen canvas the two are separate, which the
 * tests that load ScreenSpaceOverlay show. The last tests turn screen points into points on a
 * rectangle's plane.
 */
#include <gtest/gtest.h>

#include "platform/app/Engine.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScreenPointOnRectangle.h"
#include "tests/support/EngineFixture.h"

namespace {

// A world canvas at (2, 1, 5), scale 0.01, seen by a camera at the origin 5.4 units high (100
// pixels a unit on the 1920x1080 screen); "Box" (400x200, pivot at its bottom left) at (100, 50)
// from the canvas's middle, and in its top right corner "Label" (100x40, a 100x40 box collider).
class WorldCanvasPlacesTest : public test::EngineFixture {
protected:
    // The render mode is the only thing that varies, so a difference between two tests' results
    // comes from the kind of canvas.
    void Load(const std::string& renderMode = "WorldSpace") {
        LoadSceneText("Ui", R"({"objects": [
          {"name": "Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [{"type": "Camera", "orthographicSize": 5.4}]},
          {"name": "Canvas", "position": [2, 1, 5], "scale": [0.01, 0.01, 1], "components": [{"type": "RectTransform", "sizeDelta": [1920, 1080]},
             {"type": "Canvas", "renderMode": ")" + renderMode + R"("}], "children": [
            {"name": "Box", "components": [{"type": "RectTransform", "pivot": [0, 0], "anchoredPosition": [100, 50], "sizeDelta": [400, 200]}],
             "children": [{"name": "Label", "components": [{"type": "RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1],
                 "anchoredPosition": [-50, -20], "sizeDelta": [100, 40]}, {"type": "BoxCollider2D", "size": [100, 40]}]}]},
            {"name": "Other", "components": [{"type": "RectTransform", "anchoredPosition": [-500, 0]}]}]}]})");
    }
    // The object must be in the scene and have a RectTransform, as the pointers are followed
    // unchecked.
    engine::RectTransform& Rect(const std::string& name) { return *engine().FindObject(name)->GetComponent<engine::RectTransform>(); }
    // The camera shows 2 * 5.4 = 10.8 units over 1080 pixels, and world (0, 0) is the middle of
    // the screen. Depth plays no part because the camera is orthographic.
    static engine::Vector2 ScreenOfWorld(engine::Vector2 world) { return {960 + 100 * world.x, 540 + 100 * world.y}; }
};

void ExpectNear(engine::Vector2 actual, engine::Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

TEST_F(WorldCanvasPlacesTest, AnElementsLocalPositionIsItsPivotFromItsParentsPivotInCanvasUnits) {
    Load();
    ExpectNear(Rect("Box").transform().localPosition().XY(), {100, 50});
    // From Box's pivot, its bottom left, to its top right corner is (400, 200); Label's offset of
    // (-50, -20) leaves (350, 180).
    ExpectNear(Rect("Label").transform().localPosition().XY(), {350, 180});
    // Both steps add up in canvas units before the canvas scales them: 2 + 0.01 * (100 + 350) =
    // 6.5 and 1 + 0.01 * (50 + 180) = 3.3.
    ExpectNear(Rect("Label").transform().position().XY(), {6.5f, 3.3f});
    EXPECT_FLOAT_EQ(Rect("Label").transform().position().z, 5);
}

TEST_F(WorldCanvasPlacesTest, AColliderOnAnElementLiesWhereItsRectangleIsScaledByTheCanvas) {
    Load();
    Step();
    // The 100x40 box becomes 1 by 0.4 units, covering 6 to 7 across and 3.1 to 3.5 up. The first
    // two points lie inside it, 7.1 and 3.6 just beyond.
    EXPECT_NE(engine::Physics2D::OverlapPoint({6.5f, 3.3f}), nullptr);
    EXPECT_NE(engine::Physics2D::OverlapPoint({6.95f, 3.45f}), nullptr) << "half a width of 100 canvas units is 0.5";
    EXPECT_EQ(engine::Physics2D::OverlapPoint({7.1f, 3.3f}), nullptr);
    EXPECT_EQ(engine::Physics2D::OverlapPoint({6.5f, 3.6f}), nullptr);
}

TEST_F(WorldCanvasPlacesTest, AnElementMovedByItsObjectIsDrawnAndHitThere) {
    Load();
    Rect("Label").transform().SetPosition({-3, -2, 5});
    // Asked before any Step: the rectangle must follow the object at once, while the collider is
    // checked only after one.
    ExpectNear(Rect("Label").ScreenRect().center(), ScreenOfWorld({-3, -2}));
    Step();
    EXPECT_NE(engine::Physics2D::OverlapPoint({-3, -2}), nullptr);
    EXPECT_EQ(engine::Physics2D::OverlapPoint({6.5f, 3.3f}), nullptr);
    // The layout keeps the new place.
    ExpectNear(Rect("Label").ScreenRect().center(), ScreenOfWorld({-3, -2}));
}

TEST_F(WorldCanvasPlacesTest, AnElementMadeAtRunTimeAndMovedByItsObjectIsDrawnThere) {
    Load();
    engine::Object* made = engine().CreateObject("Made", &engine().FindObject("Canvas")->transform());
    auto* rect = made->AddComponent<engine::RectTransform>();
    // The move comes after the RectTransform is added and with no Step between, so a rectangle
    // that has never been through a frame must follow too.
    made->transform().SetPosition({1, -1, 5});
    ExpectNear(rect->ScreenRect().center(), ScreenOfWorld({1, -1}));
}

TEST_F(WorldCanvasPlacesTest, ARectangleMovedOrLaidOutAnewMovesItsObjectAtTheNextLayout) {
    Load();
    Rect("Box").anchoredPosition = {0, 0};
    Rect("Box").SetSize({200, 100});
    // The transforms read below are brought up to date by this frame.
    Step();
    ExpectNear(Rect("Box").transform().localPosition().XY(), {0, 0});
    // The parent's new size moves its corner.
    ExpectNear(Rect("Label").transform().localPosition().XY(), {150, 80});
}

TEST_F(WorldCanvasPlacesTest, AnElementGivenANewParentKeepsItsPlace) {
    Load();
    const engine::Vector2 before = Rect("Label").ScreenRect().center();
    // Other lies at (-500, 0), far from Box, so an anchored offset carried over unchanged would
    // make Label jump.
    Rect("Label").transform().SetParent(&Rect("Other").transform());
    ExpectNear(Rect("Label").ScreenRect().center(), before);
}

TEST_F(WorldCanvasPlacesTest, OnAScreenCanvasTheObjectsPositionsAreLeftAlone) {
    Load("ScreenSpaceOverlay");
    Step();
    ExpectNear(Rect("Label").transform().localPosition().XY(), {0, 0});
    Rect("Label").transform().SetLocalPosition({500, 500, 0});
    // The layout alone decides here: (960 + 100 + 350, 540 + 50 + 180) = (1410, 770), untouched by
    // the 500s just set on the object.
    ExpectNear(Rect("Label").ScreenRect().center(), {1410, 770});
}

TEST_F(WorldCanvasPlacesTest, AScreenPointGoesOnARectanglesPlaneThroughACameraOrNowhere) {
    Load();
    const engine::Camera* camera = engine::Camera::main();
    // Pixel (1160, 440) is 200 right of and 100 below the middle, so world (2, -1). That is well
    // outside Label, whose rectangle only supplies the plane.
    const auto at = engine::ScreenPointToWorldPointInRectangle(Rect("Label"), {1160, 440}, camera);
    ASSERT_TRUE(at.has_value());
    EXPECT_NEAR(at->x, 2, 1e-4);
    EXPECT_NEAR(at->y, -1, 1e-4);
    EXPECT_FLOAT_EQ(at->z, 5) << "on the canvas's plane";
    // Without a camera there is no ray to cast at a world canvas, so the result is empty.
    EXPECT_FALSE(engine::ScreenPointToWorldPointInRectangle(Rect("Label"), {1160, 440}, nullptr).has_value());
}

TEST_F(WorldCanvasPlacesTest, AScreenCanvasHasNoPlaneInTheWorld) {
    Load("ScreenSpaceOverlay");
    // A camera is given this time, so the empty result comes from the canvas alone.
    EXPECT_FALSE(engine::ScreenPointToWorldPointInRectangle(Rect("Label"), {1160, 440}, engine::Camera::main()).has_value());
}

}  // namespace
