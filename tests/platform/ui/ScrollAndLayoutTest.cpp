/*
 * Drives a scroll view and a layout group frame by frame and reads back where their children end
 * up. The scroll tests call the drag handlers directly, stepping the engine between moves so that
 * a speed can build up, then let time pass after the release. The layout test loads a row with
 * known sizes, steps once and compares the result with sums of paddings, spacing and children.
 * Distances in pixels equal canvas units here, as the canvas is not scaled.
 */
#include <gmock/gmock.h>

#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "tests/support/EngineFixture.h"

namespace {

// With the content's anchor and pivot at the viewport's left edge, its x offset runs from 0 (left
// edges together) to 400 - 1200 = -800 (right edges together).
class ScrollRectTest : public test::EngineFixture {
protected:
    // A 400x200 viewport in the middle of the screen with 1200x200 content starting at its left edge.
    engine::ScrollRect* Load(const std::string& fields = "") {
        LoadSceneText("Ui", R"({"objects": [{"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}],
            "children": [{"name": "View", "components": [{"type": "RectTransform", "sizeDelta": [400, 200]},
                {"type": "ScrollRect", "content": "Canvas/View/Content", "vertical": false)" + fields + R"(}],
              "children": [{"name": "Content", "components": [{"type": "RectTransform", "anchorMin": [0, 0.5],
                  "anchorMax": [0, 0.5], "pivot": [0, 0.5], "sizeDelta": [1200, 200]}]}]}]}]})");
        return engine().FindObject("View")->GetComponent<engine::ScrollRect>();
    }
    float ContentX() { return engine().FindObject("Content")->GetComponent<engine::RectTransform>()->anchoredPosition.x; }

    // A drag to the left of `pixels` per frame over `frames` frames, then release.
    void Fling(engine::ScrollRect* scroll, float pixels, int frames) {
        engine::Vector2 at{1000, 540};
        scroll->OnBeginDrag(at);
        for (int i = 0; i < frames; ++i) {
            at.x -= pixels;
            scroll->OnDrag(at);
            Step();
        }
        scroll->OnEndDrag(at);
    }
};

TEST_F(ScrollRectTest, ContentFollowsTheDragThenGlidesAndSlows) {
    auto* scroll = Load();
    Fling(scroll, 10, 3);
    EXPECT_FLOAT_EQ(ContentX(), -30);
    EXPECT_NEAR(scroll->velocity().x, -300, 1) << "10 pixels a frame at 30 frames a second";
    // No drag is going on any more, so movement from here on comes from the speed left at the
    // release.
    Step();
    const float afterOne = ContentX();
    EXPECT_LT(afterOne, -30);
    StepSeconds(1);
    const float later = ContentX();
    EXPECT_LT(later, afterOne);
    // 13.5 % of 300 is about 40; the limit of 60 leaves room for the speed being updated in whole
    // frames.
    EXPECT_LT(std::abs(scroll->velocity().x), 300 * 0.2f) << "about 13.5 % of the speed is left after a second";
    EXPECT_THAT(scroll->velocity().y, 0);
}

TEST_F(ScrollRectTest, WithoutInertiaTheContentStopsWithTheFinger) {
    auto* scroll = Load(R"(, "inertia": false)");
    Fling(scroll, 10, 3);
    // Five frames would be enough for a glide to show, as the test above sees one after a single
    // frame.
    Step(5);
    EXPECT_FLOAT_EQ(ContentX(), -30);
}

TEST_F(ScrollRectTest, ContentStopsAtItsEdges) {
    auto* scroll = Load();
    Fling(scroll, -50, 2);  // to the right: the left edge is already at the viewport's
    EXPECT_FLOAT_EQ(ContentX(), 0);
    // The drag asks for 4 * 300 = 1200 units, 400 more than the content can move.
    Fling(scroll, 300, 4);  // far to the left: 800 units is as far as it goes
    // Time for any remaining movement to settle, so that both the place and the speed are final.
    StepSeconds(2);
    EXPECT_FLOAT_EQ(ContentX(), -800);
    EXPECT_FLOAT_EQ(scroll->velocity().x, 0);
}

class LayoutTest : public test::EngineFixture {};

TEST_F(LayoutTest, HorizontalGroupPlacesChildrenBySiblingOrderAndTheFitterHoldsThem) {
    LoadSceneText("Ui", R"({"objects": [{"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}],
        "children": [{"name": "Row", "components": [
            {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "sizeDelta": [10, 10]},
            {"type": "HorizontalLayoutGroup", "spacing": 5, "paddingLeft": 10, "paddingRight": 20, "paddingTop": 4, "paddingBottom": 6},
            {"type": "ContentSizeFitter", "horizontalFit": "PreferredSize", "verticalFit": "PreferredSize"}],
          "children": [
            {"name": "A", "components": [{"type": "RectTransform", "sizeDelta": [100, 50]}]},
            {"name": "Hidden", "active": false, "components": [{"type": "RectTransform", "sizeDelta": [999, 999]}]},
            {"name": "B", "components": [{"type": "RectTransform", "sizeDelta": [40, 80]}]}]}]}]})");
    // The group and the fitter get a frame to work before the rectangles are read.
    Step();
    auto rect = [&](const char* name) { return engine().FindObject(name)->GetComponent<engine::RectTransform>()->CanvasRect(); };
    // The row starts at 10x10 and must grow to 175x90. If the hidden child counted, its 999 units
    // and one more spacing would make the width 1179.
    EXPECT_EQ(rect("Row").width, 10 + 100 + 5 + 40 + 20);
    EXPECT_EQ(rect("Row").height, 4 + 80 + 6);
    // The row sits in the canvas's bottom left corner, so canvas coordinates are also distances
    // inside the row. B starts at 10 + 100 + 5 = 115.
    EXPECT_EQ(rect("A").x, 10);
    EXPECT_EQ(rect("B").x, 115);
    EXPECT_EQ(rect("A").width, 100);
    // Centred between the paddings: the middle is 6 + 80 / 2 = 46 from the bottom.
    EXPECT_FLOAT_EQ(rect("A").y + rect("A").height / 2, 46);
    EXPECT_FLOAT_EQ(rect("B").y, 6);
}

}  // namespace
