/*
 * Taps and drags a button inside a scrolling view, to check that a finger either clicks the button
 * or scrolls the view, but not both. The fixture counts clicks through the button's event and
 * reads the scroll from the content's anchored position.
 */
#include <gmock/gmock.h>

#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "tests/platform/input/TouchTestSupport.h"

namespace {

// A 400x200 scrolling viewport in the middle of the screen; its content starts at the viewport's
// left edge and holds a 100x100 button at the screen's middle.
constexpr const char* kScrollingButton = R"({"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}],
    "children": [{"name": "View", "components": [{"type": "RectTransform", "sizeDelta": [400, 200]},
        {"type": "ScrollRect", "content": "Canvas/View/Content", "vertical": false, "inertia": false}],
      "children": [{"name": "Content", "components": [{"type": "RectTransform", "anchorMin": [0, 0.5],
          "anchorMax": [0, 0.5], "pivot": [0, 0.5], "sizeDelta": [1200, 200]}],
        "children": [{"name": "Item", "components": [{"type": "RectTransform", "anchorMin": [0, 0.5], "anchorMax": [0, 0.5],
            "pivot": [0, 0.5], "anchoredPosition": [150, 0]}, {"type": "Image"}, {"type": "Button"}]}]}]}]})";

class TouchInterfaceHandlersTest : public test::TouchTest {
protected:
    void SetUp() override {
        TouchTest::SetUp();
        LoadObjects(kScrollingButton);
        engine().FindObject("Item")->GetComponent<engine::Button>()->clicked.Subscribe(this, [this] { ++clicks_; });
    }
    void TearDown() override {
        // Goes before the base TearDown, while the button can still be looked up.
        engine().FindObject("Item")->GetComponent<engine::Button>()->clicked.Unsubscribe(this);
        TouchTest::TearDown();
    }
    float ContentX() { return engine().FindObject("Content")->GetComponent<engine::RectTransform>()->anchoredPosition.x; }
    int clicks_ = 0;
};

TEST_F(TouchInterfaceHandlersTest, TapOnAButtonClicksIt) {
    // The view's left edge is at 960 - 200 = 760, so the button spans 910 to 1010. A release 2
    // pixels further on is still a tap.
    Down({960, 540});
    Up({962, 540});
    EXPECT_EQ(clicks_, 1);
    EXPECT_EQ(ContentX(), 0);
}

TEST_F(TouchInterfaceHandlersTest, DragOnAButtonScrollsItsViewAndDoesNotClick) {
    Down({960, 540});
    Move({930, 540});  // the drag begins here
    Move({900, 540});
    Up({900, 540});
    EXPECT_EQ(clicks_, 0);
    // Scrolling is measured from where the drag began and not from the press: 900 - 930 = -30.
    EXPECT_FLOAT_EQ(ContentX(), -30);
}

}  // namespace
