// One finger swipes the camera; a quick swipe glides on after the finger lifts.
#include <cmath>

#include <gtest/gtest.h>

#include "core/world/WorldManager.h"
#include "platform/app/Engine.h"
#include "tests/core/world/SwipeFixture.h"

namespace {

// Mid-height of the screen, left of the middle: nothing to drag lies there.
constexpr engine::Vector2 kSky{700, 400};
// A quick swipe to the left: 100 pixels a frame for three frames, 3 units in 0.1 seconds.
constexpr float kFlickPixels = -100;
constexpr int kFlickFrames = 3;
// Half its mean speed of 30 units a second.
constexpr float kFlickGlide = 15;

class SwipeGestureTest : public test::SwipeFixture {
protected:
    // Three moves of 100 pixels take the camera 3 units to the right, so every test that flicks
    // starts its glide from x 3.
    void Flick() { Swipe(kSky, kFlickPixels, kFlickFrames); }
};

TEST_F(SwipeGestureTest, TheWorldPointUnderTheFingerStaysUnderIt) {
    LoadSwipe();
    Down(kSky);
    // Taken after the press and before any move: the camera has to shift so that this world x
    // stays below the finger.
    const float grabbed = WorldXAt(kSky);
    for (int i = 1; i <= 12; ++i) {
        const engine::Vector2 finger{kSky.x - 31.0f * static_cast<float>(i), kSky.y};
        MoveTo(finger);
        EXPECT_NEAR(WorldXAt(finger), grabbed, 1e-4f) << "move " << i;
    }
    EXPECT_NEAR(CameraX(), 3.72f, 1e-4f) << "the finger moved 372 pixels left";
    Up();
    // A swipe of twelve frames is too slow to glide.
    const float released = CameraX();
    // Ten frames would show a glide if one had begun.
    Step(10);
    EXPECT_FLOAT_EQ(CameraX(), released);
}

TEST_F(SwipeGestureTest, AQuickSwipeGlidesAtMostOneUnitAFrameAndEndsAtHalfItsMeanSpeed) {
    LoadSwipe();
    Flick();
    const float start = CameraX();
    ASSERT_NEAR(start, 3, 1e-4f);
    float previous = start;
    int glideFrames = 0;
    // Twice as many frames as the glide needs, so the loop also sees the camera at rest after the
    // end.
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        const float step = CameraX() - previous;
        // Steps are only allowed forward and up to the speed limit of one unit; the small extra is
        // for rounding.
        EXPECT_LE(step, 1 + 1e-5f);
        EXPECT_GE(step, 0);
        if (step > 0) ++glideFrames;
        previous = CameraX();
    }
    // 3 units swiped and 15 glided put the end at 18, and at one unit a frame that takes the 15
    // frames counted below.
    EXPECT_NEAR(CameraX(), start + kFlickGlide, 1e-3f);
    EXPECT_EQ(glideFrames, 15) << "full steps, the last one lands on the end";
    EXPECT_FALSE(swiper().isSwipeCameraMoving);
}

TEST_F(SwipeGestureTest, ARightwardFlickGlidesLeft) {
    LoadSwipe();
    // The finger goes right, so the camera goes left: -3 from the swipe and -15 from the glide end
    // at -18.
    Swipe(kSky, -kFlickPixels, kFlickFrames);
    Step(30);
    EXPECT_NEAR(CameraX(), -3 - kFlickGlide, 1e-3f);
}

// Swipes that must not glide: the camera stays where the finger left it.
struct StillSwipe {
    // Becomes part of the test's name, so it may hold only letters and digits.
    const char* name;
    float pixelsPerFrame;
    int frames;
};

class SwipeWithoutGlideTest : public SwipeGestureTest, public ::testing::WithParamInterface<StillSwipe> {};

TEST_P(SwipeWithoutGlideTest, LeavesTheCameraWhereTheFingerLeftIt) {
    LoadSwipe();
    // The camera does follow the finger during the swipe; only movement after the lift is ruled
    // out.
    Swipe(kSky, GetParam().pixelsPerFrame, GetParam().frames);
    const float released = CameraX();
    Step(20);
    EXPECT_FLOAT_EQ(CameraX(), released);
    EXPECT_FALSE(swiper().isSwipeCameraMoving);
}

// Each case misses the glide for its own reason. Ten frames last about 0.33 seconds, over the
// limit of 0.3; two moves of 20 pixels make 0.4 units, under the 0.5 needed; a tap has no length
// at all.
INSTANTIATE_TEST_SUITE_P(Swipes, SwipeWithoutGlideTest,
                         ::testing::Values(StillSwipe{"LongerThanItsTime", -100, 10},
                                           StillSwipe{"ShorterThanItsLength", -20, 2}, StillSwipe{"Tap", 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Guards the mean speed, a length divided by a time, against a time of zero.
TEST_F(SwipeGestureTest, ASwipeThatTookNoTimeNeverGlides) {
    LoadSwipe();
    Down(kSky);
    // Frames that pass no time: the swipe has a length but no speed.
    for (int i = 1; i <= 3; ++i) {
        // Events are queued by hand, because MoveTo would run a frame of normal length.
        engine::QueueFingerEvent(engine(), {engine::FingerEvent::Kind::Move, 0, {kSky.x - 100.0f * i, kSky.y}});
        engine().Step(0);
    }
    engine::QueueFingerEvent(engine(), {engine::FingerEvent::Kind::Up, 0, {kSky.x - 300, kSky.y}});
    engine().Step(0);
    Step(10);
    // The camera followed the finger for 300 pixels and stayed there, with no glide added in the
    // ten normal frames.
    EXPECT_NEAR(CameraX(), 3, 1e-4f);
    EXPECT_TRUE(std::isfinite(CameraX()));
}

TEST_F(SwipeGestureTest, ATouchStopsAGlideAndSwipesOnlyOnceLiftedAndPressedAgain) {
    LoadSwipe();
    Flick();
    // Three frames into a glide of fifteen, so the touch meets a camera that is still moving.
    Step(3);
    Down(kSky);
    // Read after the frame of the press, since that is the frame in which the glide ends.
    const float stopped = CameraX();
    EXPECT_FALSE(swiper().isSwipeCameraMoving);
    MoveTo({kSky.x - 150, kSky.y});
    MoveTo({kSky.x - 300, kSky.y});
    EXPECT_FLOAT_EQ(CameraX(), stopped) << "the touch that stopped the glide does not swipe";
    Up();
    Step(5);
    EXPECT_FLOAT_EQ(CameraX(), stopped);

    // Ten frames are too slow to glide, so the camera moves by the swipe alone: 1000 pixels, 10
    // units.
    Swipe(kSky, -100, 10);
    EXPECT_NEAR(CameraX(), stopped + 10, 1e-3f);
}

TEST_F(SwipeGestureTest, APauseFreezesAGlideWhichGoesOnAfterIt) {
    LoadSwipe();
    Flick();
    Step(4);
    const float frozen = CameraX();
    // The event is raised directly, with no pause screen involved; the swipe manager reacts to the
    // event itself.
    WorldManager::gamePaused.Raise(true);
    Step(10);
    EXPECT_FLOAT_EQ(CameraX(), frozen);
    // Input during the pause must neither move the camera nor replace the glide that is waiting.
    Swipe(kSky, -100, 5);
    EXPECT_FLOAT_EQ(CameraX(), frozen) << "nor does a paused world swipe";

    WorldManager::gamePaused.Raise(false);
    Step(30);
    // The end is still 18, counted from where the flick was released, so the pause costs no
    // distance.
    EXPECT_NEAR(CameraX(), 3 + kFlickGlide, 1e-3f) << "the glide ends where it was headed";
}

TEST_F(SwipeGestureTest, ASecondFingerTakesTheSwipeOverWhereItIsWhenTheFirstLifts) {
    LoadSwipe();
    Down(kSky, 0);
    MoveTo({kSky.x - 100, kSky.y}, 0);
    // Far from the first finger in both directions, so a takeover that kept the old grab point
    // would show as a clear jump.
    const engine::Vector2 second{300, 200};
    Down(second, 1);
    MoveTo({kSky.x - 200, kSky.y}, 0);
    EXPECT_NEAR(CameraX(), 2, 1e-4f) << "the first finger swipes";
    Up(0);
    const float handedOver = CameraX();
    // The second finger takes the swipe over from where it is when it first moves as the first one.
    MoveTo({second.x - 25, second.y}, 1);
    // This first move only sets the new grab point; the 25 pixels it covers do not move the
    // camera.
    EXPECT_FLOAT_EQ(CameraX(), handedOver) << "no jump to where the first finger was";
    const float grabbed = WorldXAt({second.x - 25, second.y});
    for (int i = 2; i <= 10; ++i) MoveTo({second.x - 25.0f * i, second.y}, 1);
    // The finger ends 250 pixels from where it was pressed, less the 25 spent on the takeover: 225
    // pixels, or 2.25 units.
    EXPECT_NEAR(CameraX(), handedOver + 2.25f, 1e-4f);
    EXPECT_NEAR(WorldXAt({second.x - 250, second.y}), grabbed, 1e-4f);
}

TEST_F(SwipeGestureTest, TheCurtainHoldsTheCameraUntilNoFingerIsDown) {
    LoadSwipe(1);
    Down(kSky);
    // Set while the finger is already down, so a swipe in progress is held as well.
    WorldManager::SetObjectSwipeInteraction(true);
    MoveTo({kSky.x - 200, kSky.y});
    EXPECT_FLOAT_EQ(CameraX(), 0);
    Up();
    Step();
    EXPECT_FALSE(swiper().isInteractingWithObject) << "cleared once no finger is down";

    // Nor do drags scroll meanwhile.
    Grab(Crate(0), 0);
    WorldManager::SetObjectSwipeInteraction(true);
    // Close to the left edge, where a held crate would normally scroll the camera to the left.
    PutAtViewportX(Crate(0), 0.02f);
    Step(5);
    EXPECT_FLOAT_EQ(CameraX(), 0);
    // The finger is still down, so the flag does not clear by itself and has to be lifted by hand.
    WorldManager::SetObjectSwipeInteraction(false);
    Step();
    // The crate has not moved away from the edge, so scrolling starts in the next frame.
    EXPECT_LT(CameraX(), 0);
}

TEST_F(SwipeGestureTest, InTheEditorTheCurtainFlagStaysWithoutAFinger) {
    engine::Log::SetEditor(true);
    LoadSwipe();
    WorldManager::SetObjectSwipeInteraction(true);
    // Without the editor the flag would be cleared in these frames, as no finger is down.
    Step(3);
    EXPECT_TRUE(swiper().isInteractingWithObject);
    // The flag still does its work: the swipe leaves the camera at 0.
    Swipe(kSky, -100, 5);
    EXPECT_FLOAT_EQ(CameraX(), 0);
}

TEST_F(SwipeGestureTest, DragsStillListedWhenEveryFingerIsUpAreForgotten) {
    LoadSwipe(1);
    // Listed by hand without any finger, like a drag whose end was never reported.
    WorldManager::SetObjectToBeingDragged(true, &Crate(0));
    ASSERT_EQ(swiper().currentObjectsDragged.size(), 1u);
    Step();
    EXPECT_TRUE(swiper().currentObjectsDragged.empty());
    // A drag left in the list would keep the camera from following the finger, so the flick shows
    // that the list is really free.
    Flick();
    EXPECT_NEAR(CameraX(), 3, 1e-4f) << "a swipe works again";
}

TEST_F(SwipeGestureTest, APressMovesTheCameraUntilItsDragBegins) {
    LoadSwipe(1);
    // The screen point is taken before the camera moves; both moves below are measured from it.
    const engine::Vector2 at = ScreenOf(Crate(0).transform().position());
    Down(at);
    MoveTo({at.x - 6, at.y});
    EXPECT_NEAR(CameraX(), 0.06f, 1e-4f) << "below the drag threshold the finger swipes";
    // Now 60 pixels from the press, past the threshold. The camera keeps the 0.06 units it had
    // already moved and gains nothing from this move.
    MoveTo({at.x - 60, at.y});
    ASSERT_EQ(swiper().currentObjectsDragged.size(), 1u);
    EXPECT_NEAR(CameraX(), 0.06f, 1e-4f) << "once the drag began, the crate follows the finger instead";
    Up();
}

}  // namespace
