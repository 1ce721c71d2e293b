/*
 * Pins down the fall of a released object in numbers: its speed, where it stops, and which
 * conditions hold it back. A test picks the cup up with CarryTo, lets it go with DropAt or
 * Release, and then steps frames while reading the feet's height and fallingTime. The finger
 * carries the object by its feet, so the drop point is the starting height of the feet. Release
 * steps a frame itself, so one frame of falling has passed when it returns.
 */
#include <gtest/gtest.h>

#include "platform/log/Log.h"
#include "tests/core/objects/DragFixture.h"

namespace {

using test::Draggable;

constexpr float kGravity = 9.81f;

class DragFallTest : public test::DragFixture {
protected:
    // A cup resting on the ground with its feet at (0, -3).
    test::TestMovable& LoadCup() {
        LoadDrag(Draggable({.name = "Cup", .y = -2.5f}));
        return Movable("Cup");
    }
    // Picks the cup up by its feet and drags it to `to`, without letting go.
    void CarryTo(test::TestMovable& cup, engine::Vector2 to) {
        const engine::Vector2 from = Grip(cup);
        Press(from);
        MoveTo({from.x + 0.5f, from.y});
        MoveTo(to);
    }
    void DropAt(test::TestMovable& cup, engine::Vector2 to) {
        CarryTo(cup, to);
        Release(to);
    }
    // Steps until the cup stands, at most `limit` frames; the frames stepped.
    int StepUntilStanding(test::TestMovable& cup, int limit = 90) {
        int frames = 0;
        while (!cup.IsStandingOnGround() && frames < limit) Step(), ++frames;
        return frames;
    }
};

// A character stands with its feet at y = -3.5: the cup lies over it while its feet are higher.
TEST_F(DragFallTest, AnObjectDroppedOverACharacterFallsPastItAndLandsBelowIt) {
    test::TestMovable& cup = LoadCup();
    cup.overCharacter = [&cup] { return Feet(cup).y > -3.5f; };
    // The feet start at -2.5, already below the ground's top at -2, so it is the character alone
    // that delays the landing until they reach -3.5.
    DropAt(cup, {-1, -2.5f});
    EXPECT_FALSE(cup.IsStandingOnGround()) << "its feet were on the ground, over the character";
    EXPECT_EQ(cup.Count("PlaceObjectOutside"), 0);
    EXPECT_LT(StepUntilStanding(cup), 90);
    EXPECT_LE(Feet(cup).y, -3.5f);
    EXPECT_GT(Feet(cup).y, -6) << "still on the ground";
    EXPECT_EQ(cup.Count("PlaceObjectOutside"), 1);
}

TEST_F(DragFallTest, ATapOverACharacterPutsTheObjectBackOnTheGround) {
    test::TestMovable& cup = LoadCup();
    cup.overCharacter = [] { return true; };
    // The check answers true at whatever height, so a fall would find no place to end; a tap must
    // put the cup back down without one.
    Tap({0, -3});
    EXPECT_TRUE(cup.IsStandingOnGround());
    EXPECT_EQ(cup.Count("PlaceObjectOutside"), 1);
}

// Each sub-step moves the object by g * frame time * fallingTime / 5 and tests the ground, so it
// stops at most one sub-step (of the frame it lands in) below the top of the ground.
TEST_F(DragFallTest, AFallingObjectLandsWithinOneSubStepOfTheGroundsTop) {
    for (const float height : {-1.0f, 0.7f, 3.0f}) {
        SCOPED_TRACE(height);
        test::TestMovable& cup = LoadCup();
        CarryTo(cup, {-2, height});
        float timeBeforeLanding = cup.fallingTime;
        Release({-2, height});
        while (!cup.IsStandingOnGround()) {
            // Read before the step, because landing sets fallingTime to 0 and would lose the value
            // the bound needs.
            timeBeforeLanding = cup.fallingTime;
            Step();
        }
        // The last sub-step of a frame is the longest, as fallingTime has then grown by five frame
        // times. Landing in the first frame of a fall would give g * dt * 5 * dt / 5 = g * dt *
        // dt.
        const float longestSubStep = kGravity * FrameTime() * (timeBeforeLanding + 5 * FrameTime()) / 5;
        EXPECT_LE(Feet(cup).y, kGroundTop);
        EXPECT_LE(kGroundTop - Feet(cup).y, longestSubStep + 1e-5f);
        EXPECT_FALSE(cup.IsAboveGround());
        EXPECT_EQ(cup.fallingTime, 0);
        EXPECT_EQ(cup.Count("PlaceObjectOutside"), 1);
    }
}

// Left of the ground there is nothing to land on.
TEST_F(DragFallTest, EveryFrameOfAFallHasFiveSubStepsAndFiveFrameTimesMoreFallingTime) {
    test::TestMovable& cup = LoadCup();
    const float dt = FrameTime();
    DropAt(cup, {-7, 3});
    EXPECT_TRUE(cup.IsAboveGround());
    EXPECT_NEAR(cup.fallingTime, 5 * dt, 1e-6f);
    // Sub-steps at 1..5 frame times of falling: 15 / 5 = 3 times g * dt * dt.
    EXPECT_NEAR(Feet(cup).y, 3 - 3 * kGravity * dt * dt, 1e-5f);
    const float before = Feet(cup).y;
    Step();
    EXPECT_NEAR(cup.fallingTime, 10 * dt, 1e-6f);
    // Then 6..10 frame times: 40 / 5 = 8 times.
    EXPECT_NEAR(before - Feet(cup).y, 8 * kGravity * dt * dt, 1e-5f);
}

TEST_F(DragFallTest, AnObjectBelowTheScreenIsPushedUpInEveryFrameItIsBelowAndNeverLeavesForGood) {
    test::TestMovable& cup = LoadCup();
    DropAt(cup, {-7, 3});
    int framesBelow = 0;
    int framesBackAfterBelow = 0;
    for (int frame = 0; frame < 150; ++frame) {
        const float before = Feet(cup).y;
        Step();
        // The height before the step decides: a frame that starts below the screen moves the
        // object up by g * dt, and one that starts above the edge lets it fall again. The object
        // can thus cross the edge repeatedly, and the second counter confirms that it comes back.
        if (before < kScreenBottom) {
            ++framesBelow;
            EXPECT_NEAR(Feet(cup).y - before, kGravity * FrameTime(), 1e-4f) << "frame " << frame;
        } else if (framesBelow > 0) {
            ++framesBackAfterBelow;
        }
    }
    EXPECT_GT(framesBelow, 0);
    EXPECT_GT(framesBackAfterBelow, 0);
    EXPECT_FALSE(cup.IsStandingOnGround());
}

TEST_F(DragFallTest, AnObjectPushedUpFromBelowTheScreenIsTestedForGround) {
    engine::Log::SetEditor(true);
    test::TestMovable& cup = LoadCup();
    cup.SetStanding(false);
    // The feet are at -4.7 - 0.5 = -5.2, below the screen's edge at -5 but still inside the
    // ground, which reaches down to -6. A single push up must therefore be enough to land.
    cup.transform().SetPosition({0, -4.7f, 0});
    Step();
    EXPECT_NEAR(Feet(cup).y, -5.2f + kGravity * FrameTime(), 1e-5f);
    EXPECT_TRUE(cup.IsStandingOnGround());
    EXPECT_EQ(cup.Count("PlaceObjectOutside"), 1);
    EXPECT_EQ(engine::Log::Count("Object Cup fell trough ground, bring it back"), 1);
}

struct Attachment {
    const char* what;
    bool holded, carried, hanged;
};

TEST_F(DragFallTest, AHeldCarriedOrHangingObjectNeitherFallsNorSinks) {
    for (const Attachment& a : {Attachment{"held", true, false, false}, Attachment{"carried", false, true, false},
                                Attachment{"hanging", false, false, true}}) {
        for (const bool inWater : {false, true}) {
            SCOPED_TRACE(std::string(a.what) + (inWater ? " in water" : " in the air"));
            test::TestMovable& cup = LoadCup();
            // In water the feet are at -3, inside the water's box from -5.5 to -2, with room left
            // to sink; in the air they are at 1.5, with the ground's top well below them.
            const engine::Vector3 at = inWater ? engine::Vector3{6, -2.5f, 0} : engine::Vector3{-2, 2, 0};
            cup.transform().SetPosition(at);
            cup.SetInWater(inWater);
            cup.SetStanding(inWater);
            cup.Attach(a.holded, a.carried, a.hanged);
            Step(10);
            EXPECT_EQ(cup.transform().position(), at);
            EXPECT_FALSE(cup.HasReachedBottom());
        }
    }
}

TEST_F(DragFallTest, ACaughtFallingObjectStaysUnderTheFingerAndLandsOnlyOnceDropped) {
    test::TestMovable& cup = LoadCup();
    DropAt(cup, {-2, 3});
    Step(3);
    const engine::Vector2 caught = Grip(cup);
    Press(caught);
    Step(10);
    // The press brings the feet up to the finger, a quarter unit above where they were, and ten
    // frames must not move them from there.
    EXPECT_TRUE(Near(Feet(cup), caught));
    MoveTo({caught.x + 0.5f, caught.y});
    MoveTo({-2, -3});
    Step(10);
    EXPECT_TRUE(Near(Feet(cup), {-2, -3}));
    EXPECT_FALSE(cup.IsStandingOnGround()) << "held over the ground, it has not landed";
    EXPECT_EQ(cup.Count("PlaceObjectOutside"), 0);
    Release({-2, -3});
    EXPECT_TRUE(cup.IsStandingOnGround());
    EXPECT_EQ(cup.Count("PlaceObjectOutside"), 1);
    EXPECT_TRUE(Near(Feet(cup), {-2, -3}));
}

TEST_F(DragFallTest, ACaughtFallStartsAnewWhenDroppedInTheAir) {
    test::TestMovable& cup = LoadCup();
    DropAt(cup, {-2, 3});
    Step(5);
    DropAt(cup, {-2, 3});
    // The release and five steps of the first drop had built up 6 * 5 = 30 frame times; a fall
    // that went on from there would show more than 5.
    EXPECT_NEAR(cup.fallingTime, 5 * FrameTime(), 1e-6f);
}

}  // namespace
