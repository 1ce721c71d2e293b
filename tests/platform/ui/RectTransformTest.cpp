/*
 * Checks how anchors, pivot, size and scale become rectangles, in canvas units through CanvasRect
 * and in screen pixels through ScreenRect. The table runs through one parameterised test, while
 * the other tests change the screen, the kind of canvas, the size or the scale. Most of them build
 * their scene with Child, which nests a child in a fixed box in a canvas, and compare rectangles
 * with ExpectRect.
 */
#include <gmock/gmock.h>

#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/EngineFixture.h"

namespace {

struct RectCase {
    const char* name;
    const char* fields;  // the child's RectTransform fields
    // Bottom-left corner, width and height in screen pixels, with y growing upwards.
    engine::Rect expected;
};

// The parent is a 400x200 box centred on a 1920x1080 screen canvas: from (760, 440).
const RectCase kCases[] = {
    {"CentredByDefault", R"("sizeDelta": [100, 50])", {910, 515, 100, 50}},
    {"PinnedToTheTopLeft", R"("anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "sizeDelta": [100, 50])",
     {760, 590, 100, 50}},
    {"OffsetFromTheAnchor", R"("anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [1, 0], "anchoredPosition": [-10, 20], "sizeDelta": [100, 50])",
     {1050, 460, 100, 50}},
    {"StretchedWithMargins", R"("anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-40, -20])", {780, 450, 360, 180}},
    {"StretchedAcrossOnly", R"("anchorMin": [0, 0.5], "anchorMax": [1, 0.5], "sizeDelta": [0, 30], "anchoredPosition": [0, 10])",
     {760, 535, 400, 30}},
};

// WithParamInterface is added to the engine fixture so that TEST_P and TEST_F can share the class;
// GetParam may be called only from the TEST_P cases.
class RectTransformTest : public test::EngineFixture, public ::testing::WithParamInterface<RectCase> {
protected:
    // The two texts are pasted in differently: fields follows a comma already written here, so it
    // must be neither empty nor start with one, while canvasFields must start with a comma when
    // given. The pointer returned belongs to the loaded scene.
    engine::RectTransform* Child(const std::string& fields, const std::string& canvasFields = "") {
        LoadSceneText("Ui", R"({"objects": [{"name": "Canvas", "components": [{"type": "RectTransform"},
            {"type": "Canvas")" + canvasFields + R"(}], "children": [{"name": "Box",
            "components": [{"type": "RectTransform", "sizeDelta": [400, 200]}], "children": [{"name": "Child",
            "components": [{"type": "RectTransform", )" + fields + "}]}]}]}]}");
        return engine().FindObject("Child")->GetComponent<engine::RectTransform>();
    }
};

void ExpectRect(const engine::Rect& actual, const engine::Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

// OffsetFromTheAnchor, for example: the anchor is the box's bottom-right corner (1160, 440), the
// offset puts the pivot at (1150, 460), and as the pivot is the child's own right edge, its left
// edge is at 1150 - 100 = 1050.
TEST_P(RectTransformTest, ScreenRect) { ExpectRect(Child(GetParam().fields)->ScreenRect(), GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(Cases, RectTransformTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RectTransformTest, ScreenCanvasScalesTheReferenceResolutionToTheScreen) {
    engine().screen() = {960, 540};
    auto* child = Child(R"("anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "sizeDelta": [100, 50])");
    // The canvas rectangle is the same as on a full-size screen; only the screen rectangle is
    // halved, from (760, 590) to (380, 295).
    ExpectRect(child->CanvasRect(), {760, 590, 100, 50});
    ExpectRect(child->ScreenRect(), {380, 295, 50, 25});
    EXPECT_FLOAT_EQ(child->canvas()->scaleFactor(), 0.5f);
}

TEST_F(RectTransformTest, WorldCanvasIsPlacedInWorldUnitsThroughItsEventCamera) {
    engine().screen() = {1000, 500};
    LoadSceneText("World", R"({"objects": [
        {"name": "Cam", "tag": "MainCamera", "components": [{"type": "Camera", "orthographicSize": 5}]},
        {"name": "Sign", "position": [2, 1, 0], "scale": [0.01, 0.01, 1],
         "components": [{"type": "RectTransform", "sizeDelta": [200, 100]}, {"type": "Canvas", "renderMode": "WorldSpace"}],
         "children": [{"name": "Plate", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                                                         "sizeDelta": [0, 0]}]}]}]})");
    // 2x1 units around (2, 1); the camera shows 10 units in 500 pixels around the origin.
    auto* plate = engine().FindObject("Plate")->GetComponent<engine::RectTransform>();
    // That is 50 pixels a unit with the origin at (500, 250). The plate's corner at world (1, 0.5)
    // lands on (500 + 50, 250 + 25), and 2x1 units become 100x50 pixels.
    ExpectRect(plate->ScreenRect(), {550, 275, 100, 50});
    const auto* canvas = plate->canvas();
    // Pixel (600, 300) is world (2, 1), the middle of the sign, which is the zero point of this
    // canvas's own coordinates.
    const engine::Vector2 back = canvas->ScreenToCanvas({600, 300});
    EXPECT_NEAR(back.x, 0, 1e-3f);
    EXPECT_NEAR(back.y, 0, 1e-3f);
}

TEST_F(RectTransformTest, SetSizeKeepsTheAnchors) {
    auto* child = Child(R"("anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0])");
    // The child is stretched over the 400x200 box, so a size of 100x100 means 300 and 100 less
    // than its anchors span. It stays centred on (960, 540), hence the corner (910, 490).
    child->SetSize({100, 100});
    ExpectRect(child->CanvasRect(), {910, 490, 100, 100});
}

// An element's own scale grows its drawn and hit rectangle about its pivot; its children keep the
// unscaled layout, and a root canvas is scaled by its transform alone.
TEST_F(RectTransformTest, OwnScaleGrowsTheDrawnAndHitRectangleAboutThePivot) {
    auto* child = Child(R"("anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "sizeDelta": [100, 50])");
    child->transform().SetLocalScale({1.5f, 2, 1});
    ExpectRect(child->CanvasRect(), {760, 440, 100, 50});
    // The scale shows only here: 100 * 1.5 by 50 * 2 from the unmoved corner, while CanvasRect
    // above keeps the layout's size.
    ExpectRect(child->ScreenRect(), {760, 440, 150, 100});
    // About a centred pivot: the 100x50 box at (710, 415) grows round its middle (760, 440).
    child->pivot = {0.5f, 0.5f};
    // Half of the grown size lies on each side of the pivot: 760 - 75 = 685 and 440 - 50 = 390.
    ExpectRect(child->ScreenRect(), {685, 390, 150, 100});
    // A negative scale must not give a negative width, or hit tests on the rectangle would fail.
    child->transform().SetLocalScale({-1, 1, 1});
    // A mirrored element keeps its place.
    ExpectRect(child->ScreenRect(), {710, 415, 100, 50});
    engine().FindObject("Canvas")->transform().SetLocalScale({2, 2, 1});
    // Doubling the root object of this screen canvas leaves Box at 400x200, so that scale does not
    // reach the elements' screen rectangles.
    ExpectRect(engine().FindObject("Box")->GetComponent<engine::RectTransform>()->ScreenRect(), {760, 440, 400, 200});
}

}  // namespace
