/*
 * Drops objects into the water and steps frames to see how deep they sink, on which sorting layer
 * they are drawn and what stops them. The fall amount is negative and is added to the drop height,
 * so a cup dropped at y = -3 rests at -3.4 by default. The frame of the release already belongs to
 * the sinking, so some checks follow the drop without a further step.
 */
#include <gtest/gtest.h>

#include "platform/log/Log.h"
#include "tests/core/objects/DragFixture.h"

namespace {

using test::Draggable;

class DragSinkTest : public test::DragFixture {
protected:
    // A cup resting on the ground with its feet at (0, -3).
    test::TestMovable& LoadCup(const std::string& moreFields = "") {
        LoadDrag(Draggable({.name = "Cup", .y = -2.5f, .moreFields = moreFields}));
        return Movable("Cup");
    }
    // The grip is worked out from where the object is now, so a second drop picks it up from the
    // bottom of the lake.
    void DropAt(DraggableObject& object, engine::Vector2 to) { DragAndDrop(Grip(object), to); }
};

TEST_F(DragSinkTest, APropDroppedInWaterSinksItsDepthThenIsDrawnOnTheLakeAndSinksAgainWhenDroppedAgain) {
    // One cup for both drops: the second has to sink from its own height, -2.5 to -2.9, although
    // the first left the cup at the bottom.
    test::TestMovable& cup = LoadCup();
    for (const engine::Vector2 drop : {engine::Vector2{6, -3}, engine::Vector2{5, -2.5f}}) {
        SCOPED_TRACE(drop.x);
        DropAt(cup, drop);
        EXPECT_EQ(cup.Count("PlaceObjectInWater"), drop.x == 6 ? 1 : 2);
        while (cup.IsFallingInWater()) {
            EXPECT_EQ(cup.GetSortingLayerName(), "Foreground") << "the water's layer while sinking";
            Step();
        }
        EXPECT_TRUE(cup.HasReachedBottom());
        EXPECT_EQ(cup.GetSortingLayerName(), "Lake");
        EXPECT_TRUE(Near(Feet(cup), {drop.x, drop.y - 0.4f}));
        Step(10);
        EXPECT_TRUE(Near(Feet(cup), {drop.x, drop.y - 0.4f})) << "it stays at the bottom";
    }
}

TEST_F(DragSinkTest, TheBottomIsClearedWhileTheObjectIsDragged) {
    test::TestMovable& cup = LoadCup();
    DropAt(cup, {6, -3});
    // The full 0.4 takes about three steps of 4 / 30, so ten frames are ample.
    Step(10);
    ASSERT_TRUE(cup.HasReachedBottom());
    Press(Grip(cup));
    MoveTo({6.5f, -3.4f});
    EXPECT_FALSE(cup.HasReachedBottom());
    Release({6.5f, -3.4f});
}

// Steps of 4 / 30 units: the last one is cut short at the depth.
TEST_F(DragSinkTest, SinkingStopsExactlyAtTheDepth) {
    // For -0.3, two full steps reach about -0.267 and the third is cut to 0.033; for -0.05 the
    // very first is cut.
    for (const float depth : {-0.4f, -0.3f, -0.05f}) {
        SCOPED_TRACE(depth);
        test::TestMovable& cup = LoadCup();
        cup.waterFallAmount = depth;
        DropAt(cup, {6, -3});
        Step(10);
        EXPECT_EQ(cup.currentWaterFall, depth);
        EXPECT_NEAR(Feet(cup).y, -3 + depth, 1e-5f);
        EXPECT_EQ(cup.GetSortingLayerName(), "Lake");
    }
}

// The fields are pasted behind others in the component's text, so they begin with a comma.
struct WhoSinks {
    const char* what;
    std::string kind;
    std::string objectType;
    std::string fields;
    bool sinks;
};

TEST_F(DragSinkTest, OnlyPropsThatDoNotFloatSink) {
    for (const WhoSinks& c : {WhoSinks{"a prop", "TestMovable", "Movable", "", true},
                              WhoSinks{"a floating prop", "TestMovable", "Movable", R"(, "isFloatingOnWater": true)", false},
                              WhoSinks{"a character", "TestDraggable", "Tufkin", "", false}}) {
        SCOPED_TRACE(c.what);
        LoadDrag(Draggable({.name = "Thing", .y = -2.5f, .kind = c.kind, .objectType = c.objectType, .moreFields = c.fields}));
        DraggableObject& thing = *engine().FindObject("Thing")->GetComponent<DraggableObject>();
        DropAt(thing, {6, -3});
        // Without this, an object that missed the water would pass as one that does not sink.
        ASSERT_TRUE(thing.IsObjectInWater());
        Step(10);
        // The limit lies between the drop at -3 and the full depth at -3.4.
        EXPECT_EQ(Feet(thing).y < -3.1f, c.sinks);
        EXPECT_EQ(thing.GetSortingLayerName() == "Lake", c.sinks);
    }
}

// The water reaches below the screen: one step more would take the cup out of sight.
TEST_F(DragSinkTest, AnObjectSinkingPastTheScreenBottomIsLiftedBackAndRestsOnTheLake) {
    engine::Log::SetEditor(true);
    test::TestMovable& cup = LoadCup();
    DropAt(cup, {6, -4.9f});
    // The drop is 0.1 above the screen's bottom and a step is 0.133, so the cup is lifted at once
    // and ends three steps above the drop, at about -4.5.
    EXPECT_TRUE(Near(Feet(cup), {6, -4.9f + 3 * 4 * FrameTime()}));
    EXPECT_TRUE(cup.HasReachedBottom());
    EXPECT_FALSE(cup.IsFallingInWater());
    EXPECT_EQ(cup.GetSortingLayerName(), "Lake");
    EXPECT_EQ(engine::Log::Count("Object Cup fell trough water, bring it back"), 1);
    const engine::Vector2 resting = Feet(cup);
    Step(10);
    EXPECT_TRUE(Near(Feet(cup), resting));
}

TEST_F(DragSinkTest, AnObjectHeldByAFingerDoesNotSinkUntilLetGo) {
    test::TestMovable& cup = LoadCup();
    DropAt(cup, {6, -3});
    // The grip is 0.25 above the feet, so the press raises the cup by that much, and it has to
    // hang there while the frames pass.
    const engine::Vector2 caught = Grip(cup);
    ASSERT_TRUE(cup.IsFallingInWater());
    Press(caught);
    Step(10);
    EXPECT_TRUE(Near(Feet(cup), caught));
    EXPECT_NE(cup.GetSortingLayerName(), "Lake");
    Release(caught);
    Step(10);
    EXPECT_LT(Feet(cup).y, caught.y);
    EXPECT_EQ(cup.GetSortingLayerName(), "Lake");
}

}  // namespace
