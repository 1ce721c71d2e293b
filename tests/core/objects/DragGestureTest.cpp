/*
 * Plays press, move and release gestures in a small world and checks what the touched object
 * reports back: its place, the order of its calls and the start and end events of drags. Each
 * gesture call runs one frame, so a test can look at the state between two finger events. An
 * object's centre is 0.5 above its feet, so feet at y = -3 mean a position of y = -2.5. Loading
 * replaces the whole world, so references to objects have to be fetched again after each load.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "core/world/DraggablesManager.h"
#include "core/world/StandingArea.h"
#include "platform/log/Log.h"
#include "tests/core/objects/DragFixture.h"

namespace {

using test::Draggable;
using Calls = std::vector<std::string>;

// The journal from the first call of `from` on.
Calls From(const Calls& calls, const std::string& from) {
    // If `from` was never called, the search gives the end and the result is empty, so a
    // comparison with expected calls fails.
    return {std::ranges::find(calls, from), calls.end()};
}

class DragGestureTest : public test::DragFixture {
protected:
    // A cup resting on the ground with its feet at (0, -3).
    test::TestMovable& LoadCup() {
        // The box then covers x from -0.5 to 0.5 and y from -3 to -2; presses have to fall in
        // there, its edge included.
        LoadDrag(Draggable({.name = "Cup", .y = -2.5f}));
        return Movable("Cup");
    }
    bool Registered(const DraggableObject& object) {
        // The list is kept in a local so that the search and the end it is compared with belong to
        // the same container.
        const auto inside = Registry().GetDraggables();
        return std::ranges::find(inside, &object) != inside.end();
    }
};

TEST_F(DragGestureTest, TheHoldingPointFollowsTheFingerFromThePressOn) {
    test::TestMovable& cup = LoadCup();
    Press({0.3f, -2.2f});
    // The press alone, before any move, already brings the feet from (0, -3) to the finger.
    EXPECT_TRUE(Near(Feet(cup), {0.3f, -2.2f}));
    MoveTo({-1, 1});
    EXPECT_TRUE(Near(Feet(cup), {-1, 1}));
    EXPECT_EQ(cup.transform().position(), (engine::Vector3{-1, 1.5f, 0})) << "the feet are the holding point";
    Release({-1, 1});
}

TEST_F(DragGestureTest, AnObjectWithoutAStandingPointStaysWhereItIsWithAnError) {
    LoadDrag(Draggable({.name = "Stone", .x = -3, .y = -2.5f, .withFeet = false}));
    test::TestMovable& stone = Movable("Stone");
    Press({-3, -2.5f});
    MoveTo({-2, -2.5f});
    MoveTo({0, 1});
    EXPECT_EQ(stone.transform().position(), (engine::Vector3{-3, -2.5f, 0}));
    // Counted before the release, so the three errors belong to the press and the two moves alone.
    EXPECT_EQ(engine::Log::Count("Draggable object has to have at least one standing point Stone"), 3)
        << "the press and both moves";
    Release({0, 1});
    EXPECT_EQ(stone.transform().position(), (engine::Vector3{-3, -2.5f, 0}));
}

TEST_F(DragGestureTest, ATapPutsTheObjectBackAndOffersItToItsPlacesAgain) {
    test::TestMovable& cup = LoadCup();
    // Off the feet on purpose: the press shifts the cup to (0.3, -1.7), so the next check shows
    // that the tap really undoes it.
    Tap({0.3f, -2.2f});
    EXPECT_EQ(cup.transform().position(), (engine::Vector3{0, -2.5f, 0}));
    // The first two calls come from loading. BringToStartingLayer belongs to the tap; the journal
    // of a real drag has DragEnded before the offers instead.
    EXPECT_EQ(cup.calls, (Calls{"SpecificObjectEnabled", "LoadSavedState", "BringObjectInFront", "RemovedFromHotSpot",
                                "BringToStartingLayer", "PlacedOnCarrier", "PlacedOnHotSpot", "PlaceObjectOutside"}));
    EXPECT_TRUE(dragEvents.empty());
    EXPECT_TRUE(cup.IsStandingOnGround());
    EXPECT_TRUE(Registered(cup));
}

TEST_F(DragGestureTest, ADragRaisesItsStartAndEndStraightensTheObjectAndPreviewsEveryMove) {
    test::TestMovable& cup = LoadCup();
    // Tilted before the press, so the zero after the first move shows that the start of the drag
    // set it upright.
    cup.transform().SetLocalRotation(30);
    Press({0, -3});
    MoveTo({0.5f, -3});
    EXPECT_EQ(cup.transform().localRotation(), 0);
    EXPECT_TRUE(cup.IsBeingDragged());
    MoveTo({-3, -3});
    Release({-3, -3});
    // The first move both starts the drag and previews it, hence two WhileDragging calls for two
    // moves.
    EXPECT_EQ(From(cup.calls, "BringObjectInFront"),
              (Calls{"BringObjectInFront", "RemovedFromHotSpot", "DragStarted", "WhileDragging", "WhileDragging",
                     "DragEnded", "PlacedOnCarrier", "PlacedOnHotSpot", "PlaceObjectOutside"}));
    EXPECT_EQ(dragEvents, (Calls{"Cup.start", "Cup.end"}));
    EXPECT_FALSE(cup.IsBeingDragged());
    EXPECT_TRUE(Near(Feet(cup), {-3, -3}));
    EXPECT_EQ(cup.placedIn, engine().FindObject("Ground")->GetComponent<StandingArea>());
}

// The offers end with the first place that takes the object, so their number also tells which one
// it was.
struct DropCase {
    const char* what;
    bool carrierTakes;
    bool hotSpotTakes;
    Calls offers;
};

TEST_F(DragGestureTest, ADropAndATapOfferTheObjectToABasketThenAHotspotThenTheGround) {
    const std::vector<DropCase> cases = {
        {"a basket takes it", true, true, {"PlacedOnCarrier"}},
        {"a hotspot takes it", false, true, {"PlacedOnCarrier", "PlacedOnHotSpot"}},
        {"the ground takes it", false, false, {"PlacedOnCarrier", "PlacedOnHotSpot", "PlaceObjectOutside"}},
    };
    for (const DropCase& c : cases) {
        for (const bool tap : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (tap ? " after a tap" : " after a drag"));
            // Loaded anew for each gesture, as the journal and the answers of the last cup would
            // otherwise leak into this round.
            test::TestMovable& cup = LoadCup();
            cup.carrierTakes = c.carrierTakes;
            cup.hotSpotTakes = c.hotSpotTakes;
            if (tap) Tap({0, -3});
            else DragAndDrop({0, -3}, {-3, -3});
            // Starting at the first offer skips the calls in which a tap and a drag differ, so one
            // expected list serves both.
            EXPECT_EQ(From(cup.calls, "PlacedOnCarrier"), c.offers);
            EXPECT_EQ(Registered(cup), c.offers.size() == 3) << "only the ground brings it into the registry";
        }
    }
}

struct CarriedCase {
    const char* what;
    bool carried;
    bool leavesCarrier;
    Calls lifting;
};

TEST_F(DragGestureTest, ThePressTakesACarriedObjectOutOfItsBasketAndAnyOtherOffItsHotspot) {
    const std::vector<CarriedCase> cases = {
        {"not carried", false, true, {"BringObjectInFront", "RemovedFromHotSpot"}},
        {"carried, leaves its basket", true, true, {"BringObjectInFront", "RemovedFromCarrier"}},
        {"carried, stays in its basket", true, false, {"BringObjectInFront", "RemovedFromCarrier", "RemovedFromHotSpot"}},
    };
    for (const CarriedCase& c : cases) {
        SCOPED_TRACE(c.what);
        test::TestMovable& cup = LoadCup();
        // The second flag marks the cup as carried.
        cup.Attach(false, c.carried, false);
        cup.leavesCarrier = c.leavesCarrier;
        Press({0, -3});
        // Read while the finger is still down, so no offers follow the lifting calls.
        EXPECT_EQ(From(cup.calls, "BringObjectInFront"), c.lifting);
        EXPECT_EQ(cup.startPosition, (engine::Vector3{0, -2.5f, 0}));
        // Ends the touch before the next case loads its world.
        Release({0, -3});
    }
}

TEST_F(DragGestureTest, TwoFingersDragTwoObjectsAtOnce) {
    LoadDrag(Draggable({.name = "Left", .x = -3, .y = -2.5f}) + "," + Draggable({.name = "Right", .x = 1, .y = -2.5f}));
    test::TestMovable& left = Movable("Left");
    test::TestMovable& right = Movable("Right");
    Press({-3, -3}, 0);
    Press({1, -3}, 1);
    // Moves half a unit in turn, so both drags are under way before either finger reaches its
    // target.
    MoveTo({-3.5f, -3}, 0);
    MoveTo({1.5f, -3}, 1);
    MoveTo({-4, -2.5f}, 0);
    MoveTo({2, -3.5f}, 1);
    EXPECT_TRUE(Near(Feet(left), {-4, -2.5f}));
    EXPECT_TRUE(Near(Feet(right), {2, -3.5f}));
    EXPECT_TRUE(left.IsBeingDragged() && right.IsBeingDragged());
    // Right started last but ends first, which shows that an end belongs to its finger and not to
    // the latest drag.
    Release({2, -3.5f}, 1);
    EXPECT_TRUE(left.IsBeingDragged()) << "the other finger still drags";
    Release({-4, -2.5f}, 0);
    EXPECT_EQ(dragEvents, (Calls{"Left.start", "Right.start", "Right.end", "Left.end"}));
    EXPECT_EQ(left.Count("PlaceObjectOutside"), 1);
    EXPECT_EQ(right.Count("PlaceObjectOutside"), 1);
    EXPECT_TRUE(Registered(left) && Registered(right));
}

}  // namespace
