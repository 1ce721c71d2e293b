/*
 * Plays touch scripts written as JSON against two draggable objects, A at x = -3 and B at x = 3.
 * LoadText checks the script, Run then plays its steps, and the tests look at object positions,
 * the touch journal and what Input still reports after the last frame. Points are given in pixels,
 * as a world position, or as the name or path of an object.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <memory>

#include "platform/app/ScriptPlayer.h"
#include "platform/input/Touch.h"
#include "platform/ui/Button.h"
#include "tests/platform/input/TouchTestSupport.h"

namespace {

using test::Drawn;
using test::Recorder;

class TouchScriptTest : public test::TouchTest {
protected:
    void SetUp() override {
        TouchTest::SetUp();
        LoadObjects(Drawn("A", -3, 0, "Default", 0, Recorder("a", true)) + "," +
                    Drawn("B", 3, 0, "Default", 0, Recorder("b", true)));
        player_ = std::make_unique<engine::ScriptPlayer>(engine());
        // The touch steps come from the engine's services, so they have to be added before a
        // script that uses them is loaded.
        for (const auto& service : engine().services()) service->AddScriptSteps(*player_);
    }
    // Run is skipped when LoadText refuses the script. A true result does not mean that the steps
    // found their objects, as the test with Nobody shows.
    bool Play(const std::string& script) { return player_->LoadText(script) && player_->Run(); }
    engine::Vector3 PositionOf(const std::string& name) { return engine().FindObject(name)->transform().position(); }
    static long Count(const std::string& entry) {
        return std::count(test::TouchJournal().begin(), test::TouchJournal().end(), entry);
    }

    std::unique_ptr<engine::ScriptPlayer> player_;
};

TEST_F(TouchScriptTest, DragStepMovesAnObjectFromItsPlaceToAWorldPoint) {
    ASSERT_TRUE(Play(R"([{"drag": {"from": {"at": "A"}, "to": {"world": [-3, 2]}, "seconds": 0.5}, "finger": 1}])"));
    EXPECT_EQ(PositionOf("A"), engine::Vector3(-3, 2, 0));
    EXPECT_EQ(Count("a.Drag"), 15) << "one move per frame for half a second at 30 frames per second";
    EXPECT_EQ(test::TouchJournal().back(), "a.EndDrag");
    EXPECT_EQ(engine::Input::touchCount(), 1) << "the release shows in the last frame of the step";
}

TEST_F(TouchScriptTest, TwoFingersHoldTwoObjectsWhileEachMoves) {
    // Pixel 1284 is the middle of B: 960 + 3 * 108. The two moves run one after the other, each
    // for 0.2 seconds or six frames at 30 per second, while the other finger holds still.
    ASSERT_TRUE(Play(R"([
        {"down": {"at": "A"}, "finger": 1},
        {"down": [1284, 540], "finger": 2},
        {"move": {"world": [-1, 0]}, "finger": 1, "seconds": 0.2},
        {"move": {"world": [1, -1]}, "finger": 2, "seconds": 0.2},
        {"up": true, "finger": 1},
        {"up": true, "finger": 2},
        {"frames": 1}])"));
    EXPECT_EQ(PositionOf("A"), engine::Vector3(-1, 0, 0));
    EXPECT_EQ(PositionOf("B"), engine::Vector3(1, -1, 0));
    for (const std::string label : {"a", "b"}) {
        EXPECT_EQ(Count(label + ".Down"), 1);
        EXPECT_EQ(Count(label + ".Drag"), 6);
        EXPECT_EQ(Count(label + ".EndDrag"), 1);
    }
}

TEST_F(TouchScriptTest, TapStepClicksWhatIsUnderIt) {
    // Half a unit above the middle of B, which is still on the object.
    ASSERT_TRUE(Play(R"([{"tap": {"world": [3, 0.5]}}])"));
    EXPECT_THAT(TakeJournal(), ::testing::ElementsAre("b.Down", "b.Up", "b.Click"));
    EXPECT_EQ(engine::Input::GetTouch(0).phase, engine::Touch::Phase::Ended);
}

TEST_F(TouchScriptTest, MalformedStepsAreRefusedBeforeAnythingRuns) {
    for (const char* script : {R"([{"tap": [1]}])", R"([{"down": {"at": 3}}])", R"([{"up": 1}])",
                               R"([{"drag": {"from": [0, 0]}}])", R"([{"drag": {"from": [0, 0], "to": [1, 1], "seconds": -1}}])"}) {
        // Cleared for each script, so that a message left by the one before cannot satisfy the
        // check.
        engine::Log::Clear();
        EXPECT_FALSE(player_->LoadText(script)) << script;
        EXPECT_TRUE(engine::Log::Contains("malformed")) << script;
    }
}

TEST_F(TouchScriptTest, PointAtAMissingObjectIsAnErrorAndTouchesNothing) {
    EXPECT_TRUE(Play(R"([{"tap": {"at": "Nobody"}}, {"frames": 1}])"));
    EXPECT_TRUE(engine::Log::Contains("no active object at Nobody"));
    EXPECT_EQ(engine::Input::touchCount(), 0);
}

TEST_F(TouchScriptTest, PointAtAnInterfaceElementIsTheMiddleOfItsRectangleOnTheScreen) {
    LoadObjects(R"({"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
        {"name": "Corner", "components": [{"type": "RectTransform", "anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [1, 0],
            "sizeDelta": [200, 100]}, {"type": "Image"}, {"type": "Button"}]}]})");
    int clicks = 0;
    engine().FindObject("Corner")->GetComponent<engine::Button>()->clicked.Subscribe(this, [&] { ++clicks; });
    // Press and release are separate scripts, so that the position can be read while the finger is
    // down.
    ASSERT_TRUE(Play(R"([{"down": {"at": "Canvas/Corner"}}, {"frames": 1}])"));
    // The element is 200 by 100 in the lower right corner of a screen 1920 wide, so its middle is
    // 1920 - 100 = 1820 across and 50 up.
    EXPECT_EQ(engine::Input::GetTouch(0).position, engine::Vector2(1820, 50));
    ASSERT_TRUE(Play(R"([{"up": true}, {"frames": 1}])"));
    EXPECT_EQ(clicks, 1);
    engine().FindObject("Corner")->GetComponent<engine::Button>()->clicked.Unsubscribe(this);
}

}  // namespace
