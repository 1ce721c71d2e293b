/*
 * Checks which camera a touch event carries in pressEventCamera, depending on what was pressed.
 * SetUp adds three targets to the scene of the base fixture, each with a TouchRecorder that keeps
 * its last event. The tests press a screen point and compare the recorded camera with one looked
 * up by name.
 */
#include <gtest/gtest.h>

#include "platform/ui/Canvas.h"
#include "tests/platform/input/TouchTestSupport.h"

namespace {

// A world canvas far to the right, shown by its own event camera, with a touch target in its
// middle; a drawn box in the main camera's middle; and a screen canvas's target at the bottom left.
class PressCameraTest : public test::TouchTest {
protected:
    void SetUp() override {
        // The base set-up comes first, since the objects below are added to what it prepares.
        TouchTest::SetUp();
        // At a scale of 0.01 the 400 by 400 canvas is 4 units wide, centred on x = 50 straight
        // ahead of its own camera.
        LoadObjects(R"({"name": "CanvasCamera", "position": [50, 0, -10], "components": [{"type": "Camera"}]},
          {"name": "WorldCanvas", "position": [50, 0, 0], "scale": [0.01, 0.01, 1], "components": [
             {"type": "RectTransform", "sizeDelta": [400, 400]}, {"type": "Canvas", "renderMode": "WorldSpace", "worldCamera": "CanvasCamera"}],
           "children": [{"name": "Sign", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "TouchRecorder", "label": "sign"}]}]},
          {"name": "ScreenCanvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
             {"name": "Corner", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0]},
                {"type": "Image"}, {"type": "TouchRecorder", "label": "corner"}]}]},
          )" + test::Drawn("Box", 3, 3, "Default", 0, test::Recorder("box")));
    }
    // Meaningful only after the recorder has received an event, as it reads the last one kept.
    const engine::Camera* PressCamera(const std::string& recorder) {
        return engine().FindObject(recorder)->GetComponent<test::TouchRecorder>()->last.pressEventCamera.Get();
    }
    const engine::Camera* Named(const std::string& name) { return engine().FindObject(name)->GetComponent<engine::Camera>(); }
};

TEST_F(PressCameraTest, APressOnAWorldCanvasKeepsItsEventCamera) {
    Down({960, 540});
    // The journal must hold this single entry, so no other target took the press.
    EXPECT_EQ(TakeJournal(), std::vector<std::string>{"sign.Down"}) << "the canvas is seen through its own camera";
    EXPECT_EQ(PressCamera("Sign"), Named("CanvasCamera"));
}

TEST_F(PressCameraTest, APressOnTheWorldOrAScreenCanvasKeepsTheMainCamera) {
    Down(Screen(3, 3));
    Up(Screen(3, 3));
    EXPECT_EQ(PressCamera("Box"), Named("Camera"));
    // The corner target has its anchors and pivot at (0, 0), so it grows from the bottom left of
    // the screen and covers this point. Its canvas names no worldCamera, and the main camera is
    // still reported.
    Down({20, 20}, 1);
    EXPECT_EQ(PressCamera("Corner"), Named("Camera"));
}

}  // namespace
