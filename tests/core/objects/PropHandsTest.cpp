// Props dragged onto characters: the drop order, what the hands take and give back, and how a
// held prop shows.
#include <algorithm>

#include <gtest/gtest.h>

#include "characters/Tuftkin.h"
#include "core/objects/Basket.h"
#include "core/objects/BasketPlace.h"
#include "core/objects/MovableObject.h"
#include "core/objects/ObjectInteraction.h"
#include "core/world/DraggablesManager.h"
#include "core/world/StandingArea.h"
#include "platform/log/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/core/objects/PropFixture.h"

namespace {

using test::Prop;
using Location = WorldManager::Locations;

// Drives props and characters through the fixture's finger gestures, or by direct calls to the
// character, and checks both sides of a hold. A test loads a small meadow, looks its objects up by
// name, acts, and then compares the prop's flag, holder and parent with the character's held
// object and reach list. Reach and hold are separate states: a prop hovering over a character gets
// a reach entry first, and holding needs that entry. The helpers here just read state, so they can
// be called between steps, and the two parameterised suites derive from this class to share them.
class PropHandsTest : public test::PropFixture {
protected:
    // A finger here puts a dragged prop's box on the character's body.
    static engine::Vector2 OverBody(const Tuftkin& character) { return {At(character).x, At(character).y - 0.5f}; }

    // Compares by the address of the prop's interaction, which is what the reach list refers to,
    // not by the prop itself. The result is a count instead of a yes or no, so a prop listed twice
    // fails a check for 1.
    int ReachEntries(const Tuftkin& character, const MovableObject& prop) {
        return static_cast<int>(std::ranges::count(character.currentObjectsInReach, prop.scriptObjectInteraction.Get(),
                                                   &engine::Ref<ObjectInteraction>::Get));
    }
    // A hold is recorded in four places: the prop's flag, its holder, the character's held object
    // and the prop's parent. Requiring them together makes a handover that updated just some of
    // them fail.
    bool IsHeldBy(const MovableObject& prop, const Tuftkin& character) {
        return prop.IsBeingHolded() && prop.currentHolder.Get() == &character &&
               character.currentObjectBeingHeld.Get() == &prop && prop.transform().parent() == character.objectHolder.Get();
    }
    float Alpha(const MovableObject& prop) { return prop.thisSprite->color.a; }
};

TEST_F(PropHandsTest, APropDroppedOnACharacterHangsFromItsHandAndLeavesEveryRegistry) {
    LoadWorld({.meadow = Prop({.name = "Ball", .x = -7, .y = -1.6f}) + "," + test::Character("Lumsa", -1.5f, -1.1f)});
    MovableObject& ball = Movable("Ball");
    Tuftkin& lumsa = Character("Lumsa");

    // The ball starts at (-7, -1.6) and the finger ends at (-1.5, -1.6), half a unit below the
    // character's middle at y = -1.1. The body spans y from -2.1 to -0.1, so the release lies
    // inside it.
    DragAndDrop(At(ball), OverBody(lumsa));

    EXPECT_TRUE(IsHeldBy(ball, lumsa));
    EXPECT_TRUE(lumsa.isHoldingAnObject);
    // The zero offset is relative to the hand anchor, 0.3 above the character's middle, which puts
    // the ball at about y = -0.8 in the world.
    EXPECT_EQ(ball.transform().localPosition(), (engine::Vector3{0, 0, 0}));
    EXPECT_EQ(ball.transform().localRotation(), 0);
    // Being held does not use up the reach entry; it stays beside the hold until the character
    // lets go.
    EXPECT_EQ(ReachEntries(lumsa, ball), 1);
    EXPECT_EQ(ball.sortingLayerName, lumsa.sortingLayerName);
    EXPECT_EQ(ball.scriptDraggablesManager.Get(), nullptr);
    EXPECT_EQ(std::ranges::count(Registry(Location::StagePlayground).GetDraggables(), &ball), 0);
    Step(3);
    EXPECT_TRUE(IsHeldBy(ball, lumsa)) << "a held prop neither falls nor moves";
}

// One route of the finger over both targets and where it should lead. At most one of the two
// outcomes is true; with both false the prop has to end on the ground.
struct DropOrderCase {
    const char* what;
    bool overCharacterFirst;
    bool mayGoInBasket;
    bool endsInBasket;
    bool endsHeld;
};

class PropDropOrderTest : public PropHandsTest, public ::testing::WithParamInterface<DropOrderCase> {};

TEST_P(PropDropOrderTest, TheLastPlaceHoveredTakesTheProp) {
    const DropOrderCase& c = GetParam();
    // Setting fields replaces the default text of PropSpec, so the holdable flag has to be written
    // out again next to canGoInBasket.
    const std::string fields = std::string(R"(, "isHoldableByTuftkins": true, "canGoInBasket": )") +
                               (c.mayGoInBasket ? "true" : "false");
    LoadWorld({.meadow = Prop({.name = "Ball", .x = -8, .y = -1.6f, .fields = fields}) + "," +
                         test::Character("Lumsa", -1.5f, -1.1f) + "," + test::BasketObject("Hamper", -4.5f, -1.4f, 3)});
    MovableObject& ball = Movable("Ball");
    Tuftkin& lumsa = Character("Lumsa");
    // The hamper's middle is at y = -1.4 and it is 1.2 high, so it spans -2.0 to -0.8 and this
    // point at -1.9 is just inside its bottom edge.
    const engine::Vector2 basket{-4.5f, -1.9f};
    const engine::Vector2 character = OverBody(lumsa);

    // Both arguments turn on the same flag: if the character comes first, it is the point on the
    // way and the basket is the end, otherwise the two swap.
    DragAndDrop(At(ball), c.overCharacterFirst ? basket : character, {c.overCharacterFirst ? character : basket});
    // Gives a refused prop time to fall and settle before the ground check below.
    Step(20);

    const BasketPlace& first = *Get<Basket>("Hamper").basketPlaces.front();
    EXPECT_EQ(ball.IsBeingCarried(), c.endsInBasket);
    EXPECT_EQ(first.currentObjectHeld() == &ball, c.endsInBasket);
    EXPECT_EQ(IsHeldBy(ball, lumsa), c.endsHeld);
    EXPECT_EQ(ReachEntries(lumsa, ball), c.endsHeld ? 1 : 0) << "the preview ends when the prop leaves";
    // A basket that refuses does not send the prop back to the character it passed earlier: the
    // prop lands and belongs to the meadow's registry again.
    if (!c.endsInBasket && !c.endsHeld) {
        EXPECT_TRUE(ball.IsStandingOnGround());
        EXPECT_EQ(ball.transform().parent(), &Registry(Location::StagePlayground).transform());
    }
}

// The label becomes the last part of the test's name, so it has to be unique and made of letters
// and digits. The second row differs from the first in mayGoInBasket alone, so its different
// ending comes from the basket's refusal and not from the route.
INSTANTIATE_TEST_SUITE_P(
    Drops, PropDropOrderTest,
    ::testing::Values(DropOrderCase{"CharacterThenBasket", true, true, true, false},
                      DropOrderCase{"CharacterThenBasketRefused", true, false, false, false},
                      DropOrderCase{"BasketThenCharacter", false, true, false, true}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(PropHandsTest, AReadPropHidesWhileHeldAndAnInstrumentStaysVisible) {
    LoadWorld({.meadow = Prop({.name = "Book", .x = -7, .y = -1.6f, .interaction = "read", .item = "book"}) + "," +
                         Prop({.name = "Horn", .x = -5.5f, .y = -1.6f, .kind = "Instrument", .interaction = "play",
                               .item = "horns"}) +
                         "," + test::Character("Lumsa", -1.5f, -1.1f) + "," + test::Character("Tovrin", 0.5f, -1.1f)});
    MovableObject& book = Movable("Book");
    MovableObject& horn = Movable("Horn");

    DragAndDrop(At(book), OverBody(Character("Lumsa")));
    DragAndDrop(At(horn), OverBody(Character("Tovrin")));
    Step(2);
    ASSERT_TRUE(book.IsBeingHolded());
    ASSERT_TRUE(horn.IsBeingHolded());
    EXPECT_EQ(Alpha(book), 0) << "the character's own clip shows the book";
    EXPECT_EQ(Alpha(horn), 1);

    // The book is picked up out of the hand while it is invisible: alpha 0 changes how it is
    // drawn, not whether it takes touches. Leaving the hands has to bring alpha back to 1.
    DragAndDrop(At(book), {-7, -2.5f});
    EXPECT_FALSE(book.IsBeingHolded());
    EXPECT_EQ(Alpha(book), 1);
    Step(2);
    EXPECT_EQ(Alpha(book), 1) << "nothing hides it again";
}

TEST_F(PropHandsTest, APropMovedStraightFromOneCharacterToAnotherLeavesNoEntryWithTheFirst) {
    LoadWorld({.meadow = Prop({.name = "Ball", .x = -7, .y = -1.6f}) + "," + test::Character("Lumsa", -3, -1.1f) + "," +
                         test::Character("Tovrin", -2.2f, -1.1f)});
    // Lumsa's body covers x from -3.5 to -2.5 and Tovrin's from -2.7 to -1.7. A box 1 wide centred
    // at -3.3 ends at -2.8 and touches Lumsa alone; centred at -1.9 it starts at -2.4 and touches
    // Tovrin alone.
    MovableObject& ball = Movable("Ball");
    Tuftkin& lumsa = Character("Lumsa");
    Tuftkin& tovrin = Character("Tovrin");

    // The two bodies overlap, so no move lies between them.
    DragAndDrop(At(ball), {-1.9f, -1.6f}, {{-3.3f, -1.6f}});

    // The first character's entry has to go although no move over empty ground came between to end
    // its preview.
    EXPECT_EQ(ReachEntries(lumsa, ball), 0);
    EXPECT_TRUE(IsHeldBy(ball, tovrin));
}

TEST_F(PropHandsTest, ATapOnAHeldPropPutsItBackIntoTheSameHands) {
    LoadWorld({.meadow = Prop({.name = "Ball", .x = -7, .y = -1.6f}) + "," + test::Character("Lumsa", -1.5f, -1.1f)});
    MovableObject& ball = Movable("Ball");
    Tuftkin& lumsa = Character("Lumsa");
    DragAndDrop(At(ball), OverBody(lumsa));
    ASSERT_TRUE(IsHeldBy(ball, lumsa));

    // At(ball) is now a point at the hand, so the tap presses and releases the prop where it
    // hangs. One entry afterwards shows that going back into the hands did not add a second.
    Tap(At(ball));

    EXPECT_TRUE(IsHeldBy(ball, lumsa));
    EXPECT_EQ(ReachEntries(lumsa, ball), 1);
    Step(10);
    EXPECT_TRUE(IsHeldBy(ball, lumsa));
}

TEST_F(PropHandsTest, PressingAPropThatOnlyThinksItIsHeldLeavesTheRealOneInTheHands) {
    LoadWorld({.meadow = Prop({.name = "Ball", .x = -7, .y = -1.6f}) + "," + Prop({.name = "Kite", .x = -5, .y = -1.6f}) +
                         "," + test::Character("Lumsa", -1.5f, -1.1f)});
    MovableObject& ball = Movable("Ball");
    MovableObject& kite = Movable("Kite");
    Tuftkin& lumsa = Character("Lumsa");
    DragAndDrop(At(ball), OverBody(lumsa));
    ASSERT_TRUE(IsHeldBy(ball, lumsa));
    // This sets the kite's side alone; the character's held object is still the ball. Picking the
    // kite up must not make the character let go on the word of currentHolder.
    kite.currentHolder = &lumsa;

    DragAndDrop(At(kite), {-6, -2.5f});

    EXPECT_TRUE(IsHeldBy(ball, lumsa));
    EXPECT_FALSE(kite.IsBeingHolded());
}

// inReach and handsFull say how the character is prepared before HoldObject is called; takes is
// both the expected return value and the expected state afterwards.
struct HoldCase {
    const char* what;
    WorldManager::CharacterInteractionTypes pose;
    const char* interaction;
    bool inReach;
    bool handsFull;
    bool takes;
};

class HoldObjectTest : public PropHandsTest, public ::testing::WithParamInterface<HoldCase> {};

TEST_P(HoldObjectTest, TakesOnlyAPropInReachWithFreeHandsAndAPoseForIt) {
    const HoldCase& c = GetParam();
    LoadWorld({.meadow = Prop({.name = "Thing", .x = -7, .y = -1.6f, .interaction = c.interaction}) + "," +
                         Prop({.name = "Other", .x = -5, .y = -1.6f}) + "," + test::Character("Lumsa", -1.5f, -1.1f)});
    Tuftkin& lumsa = Character("Lumsa");
    MovableObject& thing = Movable("Thing");
    // The other prop goes through the same two calls, reach first and then hold. This comes before
    // the tested pose is set, so that pose cannot keep the hands from being filled.
    if (c.handsFull) {
        lumsa.PlaceObjectInHands(*Movable("Other").scriptObjectInteraction);
        ASSERT_TRUE(lumsa.HoldObject(Movable("Other"), false));
    }
    if (c.inReach) lumsa.PlaceObjectInHands(*thing.scriptObjectInteraction);
    lumsa.characterInteraction = c.pose;

    // A refusal has to leave things as they were: besides the false result, the prop must neither
    // become the held object nor hang under the hand.
    EXPECT_EQ(lumsa.HoldObject(thing, false), c.takes);
    EXPECT_EQ(lumsa.currentObjectBeingHeld.Get() == &thing, c.takes);
    EXPECT_EQ(thing.transform().parent() == lumsa.objectHolder.Get(), c.takes);
}

using Pose = WorldManager::CharacterInteractionTypes;
// Three refusals change one thing against the first row: no reach entry, full hands, or the
// interaction "none". The dancing and jumping rows have a reach entry and free hands, so what is
// left to refuse them is the pose with its interaction.
INSTANTIATE_TEST_SUITE_P(
    Hands, HoldObjectTest,
    ::testing::Values(HoldCase{"Standing", Pose::stand, "hold", true, false, true},
                      HoldCase{"Seated", Pose::sit, "work", true, false, true},
                      HoldCase{"NotInReach", Pose::stand, "hold", false, false, false},
                      HoldCase{"HandsFull", Pose::stand, "hold", true, true, false},
                      HoldCase{"Dancing", Pose::dance, "play", true, false, false},
                      HoldCase{"Jumping", Pose::jump, "read", true, false, false},
                      HoldCase{"NothingToDoWithIt", Pose::stand, "none", true, false, false}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(PropHandsTest, TheReachListKeepsOneEntryPerPropAndLettingGoRemovesIt) {
    LoadWorld({.meadow = Prop({.name = "Ball", .x = -7, .y = -1.6f}) + "," + test::Character("Lumsa", -1.5f, -1.1f)});
    Tuftkin& lumsa = Character("Lumsa");
    MovableObject& ball = Movable("Ball");
    // Repeated calls leave a single entry, and none of them puts the prop into the hands, as the
    // refused RemoveObject below shows.
    for (int i = 0; i < 3; ++i) lumsa.PlaceObjectInHands(*ball.scriptObjectInteraction);
    EXPECT_EQ(ReachEntries(lumsa, ball), 1);
    EXPECT_FALSE(lumsa.RemoveObject()) << "empty hands";

    ASSERT_TRUE(lumsa.HoldObject(ball, false));
    EXPECT_TRUE(lumsa.RemoveObject());
    EXPECT_EQ(ReachEntries(lumsa, ball), 0);
    // Letting go detaches the prop altogether; RemoveObject does not put it back under the
    // meadow's registry.
    EXPECT_EQ(ball.transform().parent(), nullptr);
    EXPECT_FALSE(lumsa.isHoldingAnObject);
}

TEST_F(PropHandsTest, AHeldPropWithoutItsInteractionIsNotLetGo) {
    LoadWorld({.meadow = Prop({.name = "Ball", .x = -7, .y = -1.6f}) + "," + test::Character("Lumsa", -1.5f, -1.1f)});
    Tuftkin& lumsa = Character("Lumsa");
    MovableObject& ball = Movable("Ball");
    lumsa.PlaceObjectInHands(*ball.scriptObjectInteraction);
    ASSERT_TRUE(lumsa.HoldObject(ball, false));
    // Cleared after the hold, because PlaceObjectInHands above is given the interaction through
    // this same reference. Without it RemoveObject logs, returns false and leaves the character
    // marked as holding.
    ball.scriptObjectInteraction = nullptr;

    EXPECT_FALSE(lumsa.RemoveObject());
    EXPECT_EQ(engine::Log::Count("Error with finding holded object interaction script"), 1);
    EXPECT_TRUE(lumsa.isHoldingAnObject);
}

TEST_F(PropHandsTest, APropSoundsItsOwnPickUpAndARandomPutDownOutsideAndInside) {
    LoadWorld({.meadow = Prop({.name = "Ball", .x = -7, .y = -1.6f,
                               .fields = R"(, "isHoldableByTuftkins": true, "pickUpSound": "pickUpToy")"})});
    MovableObject& ball = Movable("Ball");

    Press(At(ball));
    EXPECT_EQ(PlayingClips("pickUpToy"), std::vector<std::string>{"pickUpToy_0"});
    MoveTo({-6, -2.2f});
    Release({-6, -2.2f});
    // The put-down clip is picked at random, so the next check looks at the start of its name:
    // rfind from position 0 can match nowhere but there and then returns 0. The size is asserted
    // first because indexing an empty list is undefined.
    ASSERT_EQ(PlayingClips("release_Outside").size(), 1u);
    EXPECT_EQ(PlayingClips("release_Outside")[0].rfind("release_Outside_", 0), 0u);

    // A direct call in place of a drag, so the sound, the house flag and the layer checked below
    // come from PlaceObjectInside itself.
    ball.PlaceObjectInside(&Get<StandingArea>("Floor"), false);
    ASSERT_EQ(PlayingClips("release_Inside").size(), 1u);
    EXPECT_TRUE(ball.IsObjectInHouse());
    EXPECT_EQ(ball.GetSortingLayerName(), "HouseMiddle");
}

TEST_F(PropHandsTest, AnUnknownItemInASceneIsALoadErrorNamingTheField) {
    LoadSceneText("Odd", R"({"objects": [{"name": "Kite", "components": [
        {"type": "ObjectInteraction", "objectInteraction": "hold", "itemName": "kite"}]}]})");
    // A single line means that the valid objectInteraction beside the bad value raised no error.
    // The load also goes on: Kite exists afterwards and its item keeps the default.
    const auto lines = engine::Log::Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].text.find("Load error"), std::string::npos) << lines[0].text;
    EXPECT_NE(lines[0].text.find("field itemName"), std::string::npos) << lines[0].text;
    EXPECT_EQ(Get<ObjectInteraction>("Kite").item(), WorldManager::Items::trumpet) << "the default stays";
}

}  // namespace
