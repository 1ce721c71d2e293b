// Baskets: their places fill in order, carry props along, and a bowl's basket keeps small
// characters at their own size.
#include <gtest/gtest.h>

#include "core/objects/Basket.h"
#include "core/objects/BasketCarrier.h"
#include "core/objects/BasketPlace.h"
#include "core/objects/MovableObject.h"
#include "core/world/DraggablesManager.h"
#include "objects/crafts/Bowl.h"
#include "tests/core/objects/PropFixture.h"

namespace {

using test::Prop;
using Location = WorldManager::Locations;

// Two helpers serve these tests: Held reads a basket's contents place by place, and Props writes a
// row of toys as scene text. The drags themselves run through PropFixture, one frame per finger
// event.
class BasketTest : public test::PropFixture {
protected:
    // A finger here drops a prop's box on the basket's middle.
    static engine::Vector2 Into(const Basket& basket) { return {At(basket).x, At(basket).y - 0.5f}; }
    // One entry per place, in the basket's own order, so a single comparison checks both which
    // prop sits where and how many places there are.
    std::vector<const MovableObject*> Held(const Basket& basket) {
        std::vector<const MovableObject*> held;
        for (const auto& place : basket.basketPlaces) held.push_back(place->currentObjectHeld());
        return held;
    }
    // Toys stand 1.2 apart from x = -8, so their 1 wide boxes leave gaps of 0.2 and a press on one
    // misses its neighbours. Toy3 is at x = -4.4 and ends at -3.9, clear of a basket at x = -1,
    // whose box begins at -2.7. The callers join more objects with a comma, so count must be at
    // least 1.
    std::string Props(int count) {
        std::string props;
        for (int i = 0; i < count; ++i)
            props += (i ? "," : "") + Prop({.name = "Toy" + std::to_string(i), .x = -8 + 1.2f * static_cast<float>(i), .y = -1.6f});
        return props;
    }
};

TEST_F(BasketTest, ThreePlacesTakeThreePropsInOrderAndTheFourthLandsBeside) {
    LoadWorld({.meadow = Props(4) + "," + test::BasketObject("Hamper", -1, -1.4f, 3)});
    const Basket& hamper = Get<Basket>("Hamper");
    // Each toy is dropped on the same point, so the order of the drops, not the finger, decides
    // which place it gets.
    for (int i = 0; i < 4; ++i) DragAndDrop(At(Movable("Toy" + std::to_string(i))), Into(hamper));
    // The refused fourth toy needs some frames to settle on the ground before its state is read.
    Step(30);

    EXPECT_EQ(Held(hamper), (std::vector<const MovableObject*>{&Movable("Toy0"), &Movable("Toy1"), &Movable("Toy2")}));
    for (int i = 0; i < 3; ++i) {
        const MovableObject& toy = Movable("Toy" + std::to_string(i));
        EXPECT_TRUE(toy.IsBeingCarried());
        EXPECT_EQ(toy.transform().parent(), &hamper.basketPlaces[static_cast<std::size_t>(i)]->transform());
        // Dropped at the basket's middle, a toy must still end on its own place's origin: 1.1 to
        // the left, the middle, or 1.1 to the right.
        EXPECT_EQ(toy.transform().localPosition(), (engine::Vector3{0, 0, 0}));
        EXPECT_EQ(toy.GetSortingLayerName(), "Playground") << "the basket's group's layer";
        // While carried, a prop belongs to no registry; the fourth toy, left outside, is parented
        // to the playground's registry.
        EXPECT_EQ(toy.scriptDraggablesManager.Get(), nullptr);
    }
    const MovableObject& fourth = Movable("Toy3");
    EXPECT_FALSE(fourth.IsBeingCarried());
    EXPECT_TRUE(fourth.IsStandingOnGround());
    EXPECT_NEAR(fourth.standingPoints.front()->position().y, kGroundTop, 0.3f);
    EXPECT_EQ(fourth.transform().parent(), &Registry(Location::StagePlayground).transform());
}

TEST_F(BasketTest, APropTakenOutFreesItsPlaceForTheNextAndAPropAlreadyInKeepsItsPlace) {
    LoadWorld({.meadow = Props(4) + "," + test::BasketObject("Hamper", -1, -1.4f, 3)});
    Basket& hamper = Get<Basket>("Hamper");
    for (int i = 0; i < 3; ++i) DragAndDrop(At(Movable("Toy" + std::to_string(i))), Into(hamper));

    DragAndDrop(At(Movable("Toy1")), {-6, -2.2f});
    EXPECT_FALSE(Movable("Toy1").IsBeingCarried());
    EXPECT_TRUE(hamper.basketPlaces[1]->isEmpty());
    // The middle place is free while the third is still taken, so this drop shows that a gap is
    // filled before anything else.
    DragAndDrop(At(Movable("Toy3")), Into(hamper));
    EXPECT_EQ(hamper.basketPlaces[1]->currentObjectHeld(), &Movable("Toy3"));

    // All three places are taken here, so success cannot come from a free one: the basket has to
    // recognise a prop it already holds and leave the order alone.
    EXPECT_TRUE(hamper.PlaceInBasket(Movable("Toy2")));
    EXPECT_EQ(Held(hamper), (std::vector<const MovableObject*>{&Movable("Toy0"), &Movable("Toy3"), &Movable("Toy2")}));
    EXPECT_FALSE(hamper.RemoveFromBasket(Movable("Toy1"))) << "not in it";
}

TEST_F(BasketTest, ATapOnACarriedPropPutsItBack) {
    LoadWorld({.meadow = Props(1) + "," + test::BasketObject("Hamper", -1, -1.4f, 3)});
    const Basket& hamper = Get<Basket>("Hamper");
    MovableObject& toy = Movable("Toy0");
    DragAndDrop(At(toy), Into(hamper));
    ASSERT_TRUE(toy.IsBeingCarried());

    // Press and release come without a move between them. Whatever the press does to the prop, the
    // release has to leave it in the same place under the same parent.
    Tap(At(toy));

    EXPECT_TRUE(toy.IsBeingCarried());
    EXPECT_EQ(hamper.basketPlaces[0]->currentObjectHeld(), &toy);
    EXPECT_EQ(toy.transform().parent(), &hamper.basketPlaces[0]->transform());
}

TEST_F(BasketTest, ACarriedBasketTakesItsPropsAlongAndTheBasketItselfGoesIntoNoBasket) {
    LoadWorld({.meadow = Props(1) + "," + test::BasketObject("Carry", -1, -1.4f, 3, true) + "," +
                         test::BasketObject("Hamper", -5, -1.4f, 3)});
    Basket& carry = Get<Basket>("Carry");
    MovableObject& toy = Movable("Toy0");
    DragAndDrop(At(toy), Into(carry));
    ASSERT_TRUE(toy.IsBeingCarried());
    // The toy sits in the first place, 1.1 left of the basket's middle and 0.1 below it. The
    // distance is taken before the drag, since the toy has to follow as a child of the basket and
    // keep it.
    const engine::Vector2 offset = At(toy) - At(carry);

    // Pressed at its top, where no prop lies, over the other basket, and down on the ground.
    DragAndDrop({At(carry).x, At(carry).y + 0.5f}, {-5, -2.3f}, {Into(Get<Basket>("Hamper"))});
    Step(30);

    MovableObject& carrier = Movable("Carry");
    EXPECT_FALSE(carrier.IsBeingCarried()) << "a basket may not go into a basket";
    EXPECT_TRUE(carrier.IsStandingOnGround());
    EXPECT_EQ(carrier.transform().parent(), &Registry(Location::StagePlayground).transform());
    EXPECT_TRUE(toy.IsBeingCarried());
    EXPECT_NEAR(At(toy).x - At(carry).x, offset.x, 1e-4f);
    EXPECT_NEAR(At(toy).y - At(carry).y, offset.y, 1e-4f);
    // The press was at the basket's middle in x, so a release at x = -5 puts that middle there.
    // The height is not compared, because the basket settles on the ground.
    EXPECT_NEAR(At(carry).x, -5, 1e-4f);
}

// At scale 0.5 the 2 by 1 box covers 1 by 0.5 in the world, and the foot, 1 below in local units,
// lies 0.5 below, at y = -2.1. Carrier and foot are named by full paths, so this text belongs
// among the children of the meadow's registry. With a single place, a second prop has to wait
// until the first is taken out.
std::string BowlAtHalfSize() {
    return R"({"name": "Bowl", "position": [-1, -1.6], "scale": [0.5, 0.5, 1], "components": [
        {"type": "BoxCollider2D", "size": [2, 1]}, {"type": "SpriteRenderer", "sortingLayerName": "HouseFront"},
        {"type": "Bowl", "carrier": "Stage/Meadow/StagePlaygroundRegistry/Bowl/Carrier",
         "standingPoints": ["Stage/Meadow/StagePlaygroundRegistry/Bowl/Foot"]}],
      "children": [{"name": "Foot", "position": [0, -1]},
        {"name": "Carrier", "layer": "Holder", "components": [{"type": "BoxCollider2D", "size": [2, 1]},
           {"type": "BasketCarrier", "isMovable": true}],
         "children": [{"name": "BowlPlace", "components": [{"type": "BasketPlace"}]}]}]})";
}

TEST_F(BasketTest, ABowlsBasketKeepsASmallCharacterAtItsSizeAndGivesTheNextPropScaleOne) {
    LoadWorld({.meadow = Props(1) + "," + Prop({.name = "Wee", .x = -4, .y = -1.6f}) + "," + BowlAtHalfSize()});
    // A crafted bowl names its carrier after itself and its number when it loads.
    BasketCarrier& carrier = Get<BasketCarrier>("Bowl0");
    EXPECT_EQ(carrier.parentBowl(), &Get<Bowl>("Bowl"));
    EXPECT_EQ(carrier.basketScale(), (engine::Vector3{0.5f, 0.5f, 1}));
    MovableObject& wee = Movable("Wee");
    // The type has to be set before the drop, since it decides the scale the place takes for this
    // prop.
    wee.objectType = WorldManager::StandingObjects::WeeTuftkin;
    const engine::Transform& place = Get<BasketPlace>("BowlPlace").transform();

    DragAndDrop(At(wee), {-1, -2.1f});
    ASSERT_TRUE(wee.IsBeingCarried());
    // The factor 1 / 0.5 = 2 cancels the bowl's half size: the character shows at 0.5 * 2 = 1.
    EXPECT_EQ(place.localScale(), (engine::Vector3{2, 2, 2}));
    EXPECT_NEAR(wee.transform().lossyScale().x, 1, 1e-5f) << "its own size";
    EXPECT_EQ(wee.GetSortingLayerName(), "HouseFront") << "the bowl's layer";

    DragAndDrop(At(wee), {-6, -2.2f});
    EXPECT_EQ(wee.transform().localScale(), (engine::Vector3{1, 1, 1}));
    MovableObject& toy = Movable("Toy0");
    DragAndDrop(At(toy), {-1, -2.1f});
    ASSERT_TRUE(toy.IsBeingCarried());
    // The same place was at scale 2 for the character. Left like that, it would show the toy at
    // 0.5 * 2 = 1 instead of 0.5.
    EXPECT_EQ(place.localScale(), (engine::Vector3{1, 1, 1}));
    EXPECT_NEAR(toy.transform().lossyScale().x, 0.5f, 1e-5f) << "a prop shows at the bowl's size";
    EXPECT_EQ(toy.transform().localScale(), (engine::Vector3{1, 1, 1})) << "keeping its own scale";

    DragAndDrop(At(toy), {-6, -2.2f});
    // Keeping the size seen in the bowl would leave 0.5 here, so the earlier scale has to be put
    // back on the way out.
    EXPECT_EQ(toy.transform().localScale(), (engine::Vector3{1, 1, 1})) << "its scale from before the bowl";
    EXPECT_NEAR(toy.transform().lossyScale().x, 1, 1e-5f);
}

TEST_F(BasketTest, WhenABowlLeavesItsPropsAreLetGoWhereTheyAreAndFall) {
    LoadWorld({.meadow = Props(1) + "," + BowlAtHalfSize()});
    MovableObject& toy = Movable("Toy0");
    DragAndDrop(At(toy), {-1, -2.1f});
    ASSERT_TRUE(toy.IsBeingCarried());
    // Lifts the bowl and its prop well above the ground, so that the toy has a fall ahead once it
    // is let go. The position to compare with is read after this move.
    Movable("Bowl").transform().SetPosition({-3, 2, 0});
    const engine::Vector2 before = At(toy);

    // Must come before the bowl's next move: a toy still parented to the bowl would shift by -3 in
    // x with it, and the check on x would fail.
    Get<BasketCarrier>("Bowl0").PlaceItemsOut(nullptr);
    Movable("Bowl").transform().SetPosition({-6, 3, 0});

    EXPECT_FALSE(toy.IsBeingCarried());
    EXPECT_EQ(toy.parentBasket.Get(), nullptr);
    EXPECT_TRUE(Get<BasketPlace>("BowlPlace").isEmpty());
    EXPECT_NEAR(At(toy).x, before.x, 1e-4f) << "it stays behind, not with the bowl";
    EXPECT_EQ(toy.transform().localScale(), (engine::Vector3{1, 1, 1}));
    Step(60);
    EXPECT_TRUE(toy.IsStandingOnGround());
    EXPECT_NEAR(toy.standingPoints.front()->position().y, kGroundTop, 0.3f);
    EXPECT_EQ(toy.transform().parent(), &Registry(Location::StagePlayground).transform());
}

}  // namespace
