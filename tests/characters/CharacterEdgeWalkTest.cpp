// While dragged: the walk at the screen edge, the walking and swimming loops, the shout of a
// character falling from above the view, and two fingers dragging two characters at once.
#include <algorithm>

#include <gtest/gtest.h>

#include "characters/Tuftkin.h"
#include "core/objects/MovableObject.h"
#include "core/objects/TuftkinHotSpot.h"
#include "tests/characters/CharacterFixture.h"

namespace {

using Pose = WorldManager::CharacterInteractionTypes;
using Direction = WorldManager::InteractionDirections;

// Two characters stand at x -8 and -6, so that two fingers can each lift one.
class CharacterEdgeWalkTest : public test::CharacterFixture {
protected:
    void SetUp() override {
        CharacterFixture::SetUp();
        // The crate reaches from x -8.5 to -5.5 and from y -1.6 to -0.2, across both characters,
        // and its sorting order of 20 draws it in front. A press on either body therefore goes
        // through the crate as well.
        LoadWorld({.meadow = test::CharacterObject("Lumsa", -8, -1.2f) + "," + test::CharacterObject("Tovrin", -6, -1.2f) +
                             "," + R"({"name": "Crate", "position": [-7, -0.9], "components": [
                 {"type": "SpriteRenderer", "sortingLayerName": "Playground", "sortingOrder": 20},
                 {"type": "BoxCollider2D", "size": [3, 1.4]},
                 {"type": "MovableObject", "standingPoints": ["Stage/Meadow/Registry/Crate/Feet"]}],
               "children": [{"name": "Feet", "position": [0, -0.4]}]})"});
    }
    // A crate hangs in front of both characters' bodies, higher than they stand: presses
    // through it reach the characters.
    float Mirror(const std::string& character) { return Character(character).transform().localScale().x; }
    // Finger 0 drags Lumsa and finger 1 Tovrin, each past the drag threshold.
    void LiftBothWithTwoFingers() {
        // Both bodies are measured before the first press, so lifting one character cannot change
        // where the other finger goes down.
        const engine::Vector2 lumsaFrom = BodyOf("Lumsa");
        const engine::Vector2 tovrinFrom = BodyOf("Tovrin");
        Press(lumsaFrom, 0);
        Press(tovrinFrom, 1);
        MoveTo({lumsaFrom.x + 0.3f, lumsaFrom.y}, 0);
        MoveTo({tovrinFrom.x + 0.3f, tovrinFrom.y}, 1);
    }
};

TEST_F(CharacterEdgeWalkTest, WalkingMirrorsTowardTheScrollAndStoppingRestoresTheStoredFacing) {
    DragCharacterTo("Lumsa", {-4, 0});
    Tuftkin& lumsa = Character("Lumsa");

    // The first argument starts or stops the walk and the second gives the side: false mirrors to
    // -1, true to 1. It is called on each frame, as a scrolling camera would, and must not start a
    // new loop each time.
    for (int frame = 0; frame < 3; ++frame) {
        lumsa.ScreenEdgeWalk(true, false);
        Step();
    }
    EXPECT_TRUE(lumsa.isCharacterWalking);
    EXPECT_EQ(lumsa.characterInteraction, Pose::walk);
    EXPECT_EQ(lumsa.interactionDirection, Direction::profile);
    EXPECT_EQ(Mirror("Lumsa"), -1);
    EXPECT_EQ(lumsa.interactionOrientation, WorldManager::InteractionOrientations::straight) << "not stored";
    EXPECT_EQ(Clip("Lumsa"), "walk_profile");
    EXPECT_EQ(Sounding("walk", "Lumsa"), 1) << "one loop, however often the camera asks";

    // Turning round in the middle of a walk takes effect at once, without a stop in between.
    lumsa.ScreenEdgeWalk(true, true);
    EXPECT_EQ(Mirror("Lumsa"), 1);
    lumsa.ScreenEdgeWalk(false, true);
    // The walking sound fades out instead of being cut, so it is gone only after a wait.
    StepSeconds(0.7);
    EXPECT_FALSE(lumsa.isCharacterWalking);
    EXPECT_EQ(lumsa.characterInteraction, Pose::stand);
    EXPECT_EQ(lumsa.interactionDirection, Direction::front);
    EXPECT_EQ(Clip("Lumsa"), "stand_front");
    EXPECT_EQ(Sounding("walk"), 0);

    lumsa.ScreenEdgeWalk(false, true);
    EXPECT_EQ(Clip("Lumsa"), "stand_front") << "no walk, nothing to stop";
    Release({-4, 0});
}

TEST_F(CharacterEdgeWalkTest, OneLoopRunsAtATimeAndAStopInTheWaterLeavesTheSwimRunning) {
    DragCharacterTo("Lumsa", {-4, -1});
    Tuftkin& lumsa = Character("Lumsa");
    lumsa.ScreenEdgeWalk(true, true);
    EXPECT_EQ(Sounding("walk", "Lumsa"), 1);

    // Into the water in the middle of a walk. The next call takes the pose from the ground now
    // under the finger, so the walk becomes a swim and the old loop fades during the wait.
    MoveTo({8.8f, -2.2f});
    lumsa.ScreenEdgeWalk(true, true);
    StepSeconds(0.7);
    EXPECT_EQ(lumsa.characterInteraction, Pose::swim);
    EXPECT_EQ(Clip("Lumsa"), "swim_profile");
    EXPECT_EQ(Sounding("swim", "Lumsa"), 1);
    EXPECT_EQ(Sounding("walk"), 0);

    // Stopping the edge walk ends only the walk. The swim sound also belongs to being held over
    // water, so it must outlast the stop.
    lumsa.ScreenEdgeWalk(false, true);
    StepSeconds(0.7);
    EXPECT_EQ(Sounding("swim", "Lumsa"), 1) << "still over the water it swam in";

    // The way back: on land the same call starts the walk loop, and the swim loop has to be gone.
    MoveTo({-4, -1});
    lumsa.ScreenEdgeWalk(true, true);
    StepSeconds(0.7);
    EXPECT_EQ(Sounding("walk", "Lumsa"), 1);
    EXPECT_EQ(Sounding("swim"), 0);
    Release({-4, -1});
}

TEST_F(CharacterEdgeWalkTest, TheSwimOfTheWaterPreviewFadesWhenTheFingerLeavesTheWater) {
    DragCharacterTo("Lumsa", {8.8f, -2.2f});
    EXPECT_EQ(Sounding("swim", "Lumsa"), 1);
    EXPECT_EQ(SoundingClips("release_OverWater"), std::vector<int>{0});
    // From 8.8 to 8.4 is a move to the left, which gives the scale of -1 below.
    MoveTo({8.4f, -2.2f});
    EXPECT_EQ(Sounding("swim", "Lumsa"), 1) << "moving in the water keeps one loop";
    EXPECT_EQ(Mirror("Lumsa"), -1) << "swimming left";

    MoveTo({-4, -1});
    StepSeconds(0.7);
    EXPECT_EQ(Sounding("swim"), 0);
    Release({-4, -1});
}

TEST_F(CharacterEdgeWalkTest, AnEdgeWalkLetsGoOfThePlaceUnderTheFingerSoTheDropDoesNotSeatIt) {
    DragCharacterTo("Lumsa", {-7, 1});
    Tuftkin& lumsa = Character("Lumsa");
    ASSERT_EQ(lumsa.currentHotSpotInReach.Get(), &Get<TuftkinHotSpot>("Chair"));
    EXPECT_EQ(Clip("Lumsa"), "sit_front");

    // The walk clears the place in reach. Stopping it does not bring the place back, since the
    // finger has not moved since.
    lumsa.ScreenEdgeWalk(true, true);
    EXPECT_EQ(lumsa.currentHotSpotInReach.Get(), nullptr);
    lumsa.ScreenEdgeWalk(false, true);
    // The same point at which the chair was in reach. Had the walk kept the place, this drop would
    // seat the character.
    Release({-7, 1});

    EXPECT_FALSE(Get<TuftkinHotSpot>("Chair").isBeingOccupied);
    EXPECT_FALSE(lumsa.isPlacedOnHotSpot);
    StepSeconds(1.5);
    EXPECT_TRUE(lumsa.IsStandingOnGround()) << "it fell to the ground instead";
}

TEST_F(CharacterEdgeWalkTest, AToolAtWorkLetsGoOfThePlaceUnderTheFingerToo) {
    DragCharacterTo("Lumsa", {-7, 1});
    Tuftkin& lumsa = Character("Lumsa");
    ASSERT_NE(lumsa.currentHotSpotInReach.Get(), nullptr);
    lumsa.isWorkingOnSoil = true;
    // Only 0.1 aside and still over the chair, so the place is dropped because of the work and not
    // because the finger left it. The clip stays at the seated preview.
    MoveTo({-7.1f, 1});
    EXPECT_EQ(lumsa.currentHotSpotInReach.Get(), nullptr);
    EXPECT_EQ(Clip("Lumsa"), "sit_front") << "the preview waits";
    Release({-7.1f, 1});
    EXPECT_FALSE(Get<TuftkinHotSpot>("Chair").isBeingOccupied);
    // Cleared only after the release, so the drop itself happens with the tool at work.
    lumsa.isWorkingOnSoil = false;
}

// Both get the same call and end in different poses, swimming and walking. The ground must be
// looked up under the finger that holds each character, not under one shared pointer.
TEST_F(CharacterEdgeWalkTest, EachCharacterWalksOnTheGroundUnderItsOwnFinger) {
    LiftBothWithTwoFingers();
    MoveTo({8.8f, -2.2f}, 0);
    MoveTo({-4, -1}, 1);

    Character("Lumsa").ScreenEdgeWalk(true, true);
    Character("Tovrin").ScreenEdgeWalk(true, true);

    EXPECT_EQ(Character("Lumsa").characterInteraction, Pose::swim);
    EXPECT_EQ(Character("Tovrin").characterInteraction, Pose::walk);
    Release({8.8f, -2.2f}, 0);
    Release({-4, -1}, 1);
}

TEST_F(CharacterEdgeWalkTest, TwoFingersPressingThroughOnePropSeatTheirOwnCharacters) {
    LiftBothWithTwoFingers();
    // The characters cross over: Lumsa goes from the left to the bed at x -5 and Tovrin from the
    // right to the chair at x -7. If the fingers were mixed up, the two places would have each
    // other's occupant.
    MoveTo({-5, 1}, 0);
    MoveTo({-7, 1}, 1);
    EXPECT_EQ(Clip("Lumsa"), "lie_dragover");
    EXPECT_EQ(Clip("Tovrin"), "sit_front");
    Release({-5, 1}, 0);
    Release({-7, 1}, 1);

    EXPECT_EQ(Get<TuftkinHotSpot>("Bed").occupiedBy.Get(), &Character("Lumsa"));
    EXPECT_EQ(Get<TuftkinHotSpot>("Chair").occupiedBy.Get(), &Character("Tovrin"));
    // Compared with the exact position from the scene, so a crate nudged by either finger would
    // fail here.
    EXPECT_EQ(Get<MovableObject>("Crate").transform().position(), (engine::Vector3{-7, -0.9f, 0})) << "the prop stays";
}

TEST_F(CharacterEdgeWalkTest, LetGoAboveTheViewItShoutsOnceAsItFalls) {
    DropCharacterAt("Lumsa", {-8.5f, 4.6f});
    Tuftkin& lumsa = Character("Lumsa");
    // The highest count seen on any frame of the fall. The shout may be over by the landing, so
    // one look at the end could miss it, and a 2 would mean that it started twice.
    int loudest = 0;
    for (int frame = 0; frame < 30 && lumsa.IsAboveGround(); ++frame) {
        loudest = std::max(loudest, Sounding("releseAbove_Lumsa", "Lumsa"));
        Step();
    }
    EXPECT_FALSE(lumsa.IsAboveGround()) << "landed";
    EXPECT_EQ(loudest, 1);
    // The flag that holds the shout to one per fall has to be down again after the landing, or the
    // next fall from above would be silent.
    EXPECT_FALSE(lumsa.hasPlayedAboveGroundSound) << "ready for the next fall";

    // A second fall, this time from a height inside the view, so the start height alone decides
    // whether there is a shout.
    DropCharacterAt("Lumsa", {-8.5f, 0});
    StepSeconds(1.5);
    EXPECT_EQ(Sounding("releseAbove_Lumsa"), 0) << "a fall inside the view is quiet";
}

}  // namespace
