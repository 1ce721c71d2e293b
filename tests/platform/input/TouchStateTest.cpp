/*
 * Feeds finger events to a running engine and reads back the polled touch list and the journal of
 * handler calls. Queued events take effect when a frame is stepped, so a test either queues
 * several to see what one frame makes of them, or uses the helpers that queue one and step.
 * Reading the journal empties it, so each check covers the calls since the previous read.
 */
#include <gmock/gmock.h>

#include "platform/input/Touch.h"
#include "tests/platform/input/TouchTestSupport.h"

namespace {

using Phase = engine::Touch::Phase;
using test::Drawn;
using test::Recorder;

class TouchStateTest : public test::TouchTest {
protected:
    void SetUp() override {
        // The base set-up clears the shared journal, which outlives a single test.
        TouchTest::SetUp();
        LoadObjects(Drawn("Box", 0, 0, "Default", 0, Recorder("box")));
    }
    static std::vector<engine::FingerId> Fingers() {
        std::vector<engine::FingerId> ids;
        for (int i = 0; i < engine::Input::touchCount(); ++i) ids.push_back(engine::Input::GetTouch(i).fingerId);
        return ids;
    }
};

TEST_F(TouchStateTest, OneTouchGoesThroughItsPhasesFrameByFrame) {
    Down({100, 100});
    ASSERT_EQ(engine::Input::touchCount(), 1);
    EXPECT_EQ(engine::Input::GetTouch(0).phase, Phase::Began);
    Step();
    EXPECT_EQ(engine::Input::GetTouch(0).phase, Phase::Stationary);
    Queue(engine::FingerEvent::Kind::Move, {110, 100});
    Queue(engine::FingerEvent::Kind::Move, {130, 90});
    Step();
    const engine::Touch moved = engine::Input::GetTouch(0);
    EXPECT_EQ(moved.phase, Phase::Moved);
    EXPECT_EQ(moved.position, engine::Vector2(130, 90));
    EXPECT_EQ(moved.pressPosition, engine::Vector2(100, 100));
    // The delta spans the whole frame, not the last event: 130 - 100 and 90 - 100, although the
    // second move alone was (20, -10).
    EXPECT_EQ(moved.deltaPosition, engine::Vector2(30, -10));
    Up({130, 90});
    EXPECT_EQ(engine::Input::GetTouch(0).phase, Phase::Ended);
    Step();
    // The ended touch stays readable for one frame and is dropped by the next.
    EXPECT_EQ(engine::Input::touchCount(), 0);
}

TEST_F(TouchStateTest, ReleaseQueuedWithItsPressWaitsForTheNextFrame) {
    Queue(engine::FingerEvent::Kind::Down, Screen(0, 0));
    Queue(engine::FingerEvent::Kind::Up, Screen(0, 0));
    Queue(engine::FingerEvent::Kind::Down, Screen(0, 0));
    Step();
    EXPECT_EQ(engine::Input::GetTouch(0).phase, Phase::Began);
    EXPECT_THAT(TakeJournal(), ::testing::ElementsAre("box.Down"));
    Step();
    EXPECT_EQ(engine::Input::GetTouch(0).phase, Phase::Ended);
    EXPECT_THAT(TakeJournal(), ::testing::ElementsAre("box.Up", "box.Click"));
    Step();
    EXPECT_EQ(engine::Input::GetTouch(0).phase, Phase::Began) << "the second press waited for the release's frame to end";
    EXPECT_THAT(TakeJournal(), ::testing::ElementsAre("box.Down"));
}

TEST_F(TouchStateTest, TouchesKeepTheOrderInWhichTheyBegan) {
    Down({10, 10}, 7);
    Down({20, 20}, 0);
    Down({30, 30}, 3);
    EXPECT_THAT(Fingers(), ::testing::ElementsAre(7, 0, 3));
    Queue(engine::FingerEvent::Kind::Cancel, {20, 20}, 0);
    Step();
    // The cancelled finger still holds index 1 for this frame, so finger 3 moves up only after the
    // next step.
    EXPECT_EQ(engine::Input::GetTouch(1).phase, Phase::Cancelled);
    Step();
    EXPECT_THAT(Fingers(), ::testing::ElementsAre(7, 3));
    EXPECT_EQ(engine::Input::GetTouch(5).fingerId, 0) << "an index past the touches reads as an empty touch";
}

TEST_F(TouchStateTest, TouchStateNeedsNoEventSystem) {
    engine().FindObject("Events")->SetActive(false);
    Down(Screen(0, 0));
    EXPECT_EQ(engine::Input::touchCount(), 1);
    // The press lands on the middle of the box, so the silence comes from the inactive object
    // alone.
    EXPECT_THAT(TakeJournal(), ::testing::IsEmpty());
}

}  // namespace
