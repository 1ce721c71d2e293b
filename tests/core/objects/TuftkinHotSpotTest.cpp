// Character places: taking and freeing a character, the seats of a movable bench, the pictures a
// place hides, and the bath's place.
#include <gtest/gtest.h>

#include "characters/Tuftkin.h"
#include "core/objects/BathHotSpot.h"
#include "core/objects/MovableObject.h"
#include "core/objects/TuftkinHotSpot.h"
#include "core/world/DraggablesManager.h"
#include "core/world/StandingArea.h"
#include "objects/Bath.h"
#include "platform/log/Log.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/core/objects/PropFixture.h"

namespace {

using test::Prop;
using Location = WorldManager::Locations;

// A place on the "Hot Spot" layer; `fields` are more of its fields, `children` its child objects.
std::string HotSpot(const std::string& name, float x, float y, const std::string& fields,
                    const std::string& kind = "TuftkinHotSpot", const std::string& more = "",
                    const std::string& children = "") {
    // The text arguments are pasted in as they stand. `fields` follows the quoted type inside the
    // place's own component and `more` follows that component's closing brace, so each must be
    // empty or begin with a comma; `children` fills its own array and must not begin with one.
    return R"({"name": ")" + name + R"(", "layer": "Hot Spot", "position": [)" + std::to_string(x) + ", " +
           std::to_string(y) + R"(], "components": [{"type": "BoxCollider2D", "size": [1, 1]}, {"type": ")" + kind +
           R"(")" + fields + "}" + more + R"(], "children": [)" + children + "]}";
}

constexpr const char* kOnGround = R"(, "parentStandingArea": "Stage/Meadow/Ground")";

class TuftkinHotSpotTest : public test::PropFixture {
protected:
    TuftkinHotSpot& Spot(const std::string& name) { return Get<TuftkinHotSpot>(name); }
};

// One row of the table of cases. `what` becomes the suffix of the test's name, so googletest needs
// it unique and made of letters, digits or underscores. `area` is JSON to paste, not a bare path,
// and is empty for a place with no area set.
struct PlaceCase {
    const char* what;
    std::string area;
    bool telescope;
    bool occupied;
    bool handsFull;
    bool takes;
    // Text that must be logged once; null means that nothing at all may be logged.
    const char* line;
};

class PlaceTuftkinTest : public TuftkinHotSpotTest, public ::testing::WithParamInterface<PlaceCase> {};

// Lumsa, in no registry, is offered to the place; Tovrin may sit there already.
TEST_P(PlaceTuftkinTest, TakesAFreeCharacterIntoTheRegistryOfItsAreasSceneArea) {
    const PlaceCase& c = GetParam();
    const std::string place = HotSpot("Chair", -4, -1.5f, c.area + (c.telescope ? R"(, "isTelescope": true)" : ""));
    // Three areas differ in what lies above them: Ground is in the Meadow, whose registry is
    // looked up below; Loose lies in no scene area; YardGround lies in the Playground Yard, which
    // has no registry. Lumsa starts outside the Meadow's registry, so being taken in shows as a
    // change of parent.
    LoadWorld({.meadow = test::Character("Tovrin", -2, -1.1f) + "," + Prop({.name = "Spyglass", .x = 0, .y = -1.6f}),
               .stage = std::string(R"({"name": "Loose", "layer": "Stand area", "position": [0, 4], "components": [
                          {"type": "BoxCollider2D"}, {"type": "StandingArea"}]},
                          {"name": "Yard", "components": [{"type": "Playground"}], "children": [
                          {"name": "YardGround", "layer": "Stand area", "position": [0, 4], "components": [
                            {"type": "BoxCollider2D"}, {"type": "StandingArea"}]}]}, )") +
                        test::Character("Lumsa", 1, 3, test::kStagePath) + "," + place});
    // Loading may log lines of its own, and the cases without an expected line demand an empty
    // log.
    engine::Log::Clear();
    TuftkinHotSpot& chair = Spot("Chair");
    Tuftkin& lumsa = Character("Lumsa");
    if (c.occupied) {
        ASSERT_TRUE(chair.PlaceTuftkin(Character("Tovrin")));
    }
    // Full hands matter only at a telescope: with the Spyglass held, a chair still takes Lumsa and
    // a telescope refuses.
    if (c.handsFull) {
        lumsa.PlaceObjectInHands(*Movable("Spyglass").scriptObjectInteraction);
        ASSERT_TRUE(lumsa.HoldObject(Movable("Spyglass"), false));
    }
    // Read just before the attempt, so that a refusal can be shown to leave Lumsa under the same
    // parent.
    const engine::Transform* before = lumsa.transform().parent();

    EXPECT_EQ(chair.PlaceTuftkin(lumsa), c.takes);

    EXPECT_EQ(chair.occupiedBy.Get() == &lumsa, c.takes);
    // A refusal must not free the place: in the Occupied case `takes` is false, yet the flag stays
    // true because Tovrin still sits there.
    EXPECT_EQ(chair.isBeingOccupied, c.takes || c.occupied);
    const DraggablesManager& meadow = Registry(Location::StagePlayground);
    EXPECT_EQ(lumsa.transform().parent(), c.takes ? &meadow.transform() : before);
    EXPECT_EQ(lumsa.scriptDraggablesManager.Get() == &meadow, c.takes);
    if (c.line) {
        EXPECT_EQ(engine::Log::Count(c.line), 1);
    }
    else EXPECT_TRUE(engine::Log::Lines().empty());
}

// The last three cases fail for different reasons (no area, no scene area around it, no registry
// in that scene area) but share one log line, which names the place.
INSTANTIATE_TEST_SUITE_P(
    Places, PlaceTuftkinTest,
    ::testing::Values(
        PlaceCase{"Free", kOnGround, false, false, false, true, nullptr},
        PlaceCase{"Occupied", kOnGround, false, true, false, false, nullptr},
        PlaceCase{"FullHandsOnAChair", kOnGround, false, false, true, true, nullptr},
        PlaceCase{"FullHandsAtATelescope", kOnGround, true, false, true, false, nullptr},
        PlaceCase{"FreeHandsAtATelescope", kOnGround, true, false, false, true, nullptr},
        PlaceCase{"NoArea", "", false, false, false, false, "to take a character in: Chair"},
        PlaceCase{"AreaOutsideASceneArea", R"(, "parentStandingArea": "Stage/Loose")", false, false, false, false,
                  "to take a character in: Chair"},
        PlaceCase{"SceneAreaWithoutRegistry", R"(, "parentStandingArea": "Stage/Yard/YardGround")", false, false, false,
                  false, "to take a character in: Chair"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(TuftkinHotSpotTest, OnlyTheOccupantIsFreedAndABedShowsItsBlanketAgain) {
    // Nothing in the JSON names the picture to hide: the bed finds the renderer on its child
    // Blanket by itself, while the waft place further down has the renderer on its own object.
    LoadWorld({.meadow = test::Character("Lumsa", -6, -1.1f) + "," + test::Character("Tovrin", -2, -1.1f),
               .stage = HotSpot("Bed", -4, -1.5f, std::string(kOnGround) + R"(, "characterInteraction": "lie")", "TuftkinHotSpot",
                                "", R"({"name": "Blanket", "components": [{"type": "SpriteRenderer"}]})")});
    TuftkinHotSpot& bed = Spot("Bed");
    const engine::SpriteRenderer& blanket = Get<engine::SpriteRenderer>("Blanket");
    ASSERT_EQ(bed.spriteToDisable.Get(), &blanket);

    ASSERT_TRUE(bed.PlaceTuftkin(Character("Lumsa")));
    EXPECT_FALSE(blanket.enabled());
    // Tovrin is not the occupant, so the call returns false and leaves the bed taken.
    EXPECT_FALSE(bed.RemoveTuftkin(Character("Tovrin")));
    EXPECT_TRUE(bed.isBeingOccupied);
    EXPECT_TRUE(bed.RemoveTuftkin(Character("Lumsa")));
    EXPECT_FALSE(bed.isBeingOccupied);
    EXPECT_EQ(bed.occupiedBy.Get(), nullptr);
    EXPECT_TRUE(blanket.enabled());
}

// The seats are children set 0.3 to either side of the bench, so they move with it, and both start
// with Ground as their area.
std::string Bench(float x) {
    const std::string seat = R"(, "isMovable": true, "characterInteraction": "sit")" + std::string(kOnGround);
    return Prop({.name = "Bench", .x = x, .y = -1.6f, .fields = R"(, "canGoInside": false)",
                 .points = {{-0.4f, -0.5f}, {0.4f, -0.5f}},
                 .moreChildren = HotSpot("LeftSeat", -0.3f, 0.2f, seat) + "," + HotSpot("RightSeat", 0.3f, 0.2f, seat)});
}

TEST_F(TuftkinHotSpotTest, ABenchTakesNoTouchesUntilItsLastSeatIsFree) {
    LoadWorld({.meadow = Bench(-4) + "," + test::Character("Lumsa", -7, -1.1f) + "," + test::Character("Tovrin", 0, -1.1f)});
    MovableObject& bench = Movable("Bench");
    TuftkinHotSpot& left = Spot("LeftSeat");
    TuftkinHotSpot& right = Spot("RightSeat");
    // The list has an entry for each seat of the bench, the asking one included.
    EXPECT_EQ(left.sharedHotspots.size(), 2u);
    ASSERT_TRUE(left.PlaceTuftkin(Character("Lumsa")));
    ASSERT_TRUE(right.PlaceTuftkin(Character("Tovrin")));
    EXPECT_FALSE(bench.thisCollider->enabled());

    EXPECT_TRUE(left.RemoveTuftkin(Character("Lumsa")));
    EXPECT_FALSE(bench.thisCollider->enabled()) << "Tovrin still sits on it";
    EXPECT_TRUE(right.RemoveTuftkin(Character("Tovrin")));
    EXPECT_TRUE(bench.thisCollider->enabled());
}

TEST_F(TuftkinHotSpotTest, ABenchCarriesBothSeatsWithItToTheAreaItIsPutDownOn) {
    LoadWorld({.meadow = Bench(-6), .garden = Prop({.name = "Marker", .x = 0, .y = -1.6f, .parent = test::kGardenPath})});
    MovableObject& bench = Movable("Bench");
    TuftkinHotSpot& left = Spot("LeftSeat");
    TuftkinHotSpot& right = Spot("RightSeat");
    // The seats were last placed in the Garden.
    StandingArea& garden = Get<StandingArea>("GardenGround");
    // The JSON already names Ground, so without this step the area checks at the end would pass
    // even if putting the bench down changed nothing.
    left.SetStandingArea(&garden);
    right.SetStandingArea(&garden);

    // The seats are looked at in mid-drag, between Press and Release; once the bench is down both
    // colliders must be on again, or nobody could be seated on it.
    Press(At(bench));
    MoveTo({-5.5f, -1.5f});
    EXPECT_FALSE(left.thisCollider->enabled()) << "no character is put on a bench in the air";
    EXPECT_FALSE(right.thisCollider->enabled());
    MoveTo({-3, -2.2f});
    Release({-3, -2.2f});

    EXPECT_TRUE(left.thisCollider->enabled());
    EXPECT_TRUE(right.thisCollider->enabled());
    const StandingArea* ground = &Get<StandingArea>("Ground");
    EXPECT_EQ(left.GetStandingArea(), ground);
    EXPECT_EQ(right.GetStandingArea(), ground);
}

TEST_F(TuftkinHotSpotTest, AWaftPlaceHidesItsPictureWhileACharacterHoversAndWhileOneIsOnIt) {
    LoadWorld({.meadow = test::Character("Lumsa", -6, -1.1f),
               .stage = HotSpot("Float", 4, -2, std::string(kOnGround) + R"(, "characterInteraction": "waft")",
                                "TuftkinHotSpot", R"(, {"type": "SpriteRenderer"})")});
    TuftkinHotSpot& ring = Spot("Float");
    const engine::SpriteRenderer& picture = Get<engine::SpriteRenderer>("Float");
    ASSERT_EQ(ring.spriteToDisable.Get(), &picture);

    // Hovering is a state, not a count: true given twice and then a single false must show the
    // picture again.
    ring.HoveringOver(true);
    EXPECT_FALSE(picture.enabled());
    ring.HoveringOver(true);
    EXPECT_FALSE(picture.enabled());
    ring.HoveringOver(false);
    EXPECT_TRUE(picture.enabled());

    ASSERT_TRUE(ring.PlaceTuftkin(Character("Lumsa")));
    ring.HoveringOver(false);
    EXPECT_FALSE(picture.enabled()) << "an occupied place ignores hovering";
}

TEST_F(TuftkinHotSpotTest, SwitchingAPlaceWithoutAColliderTellsOnlyTheAuthors) {
    LoadWorld({.stage = R"({"name": "Bare", "components": [{"type": "TuftkinHotSpot"}]})"});
    engine::Log::Clear();
    // The log is not cleared between the two calls, so the count of 1 at the end also shows that
    // the first call, made with the editor setting off, stayed silent.
    Spot("Bare").ToggleAreaActive(false);
    EXPECT_EQ(engine::Log::Count("Hotspot name Bare"), 0);
    engine::Log::SetEditor(true);
    Spot("Bare").ToggleAreaActive(false);
    // The setting belongs to the log and outlives this test, so it is switched back before the
    // check to keep it out of later tests.
    engine::Log::SetEditor(false);
    EXPECT_EQ(engine::Log::Count("Hotspot name Bare"), 1);
}

TEST_F(TuftkinHotSpotTest, TheBathsPlaceTellsTheBathWhoShowers) {
    // No field links the place to its bath; being a child of Tub is all that the JSON gives it to
    // find the Bath by.
    LoadWorld({.meadow = test::Character("Lumsa", -6, -1.1f),
               .stage = R"({"name": "Tub", "components": [{"type": "Bath"}], "children": [)" +
                        HotSpot("Shower", 0, 0, std::string(kOnGround) + R"(, "characterInteraction": "bath")",
                                "BathHotSpot") +
                        "]}"});
    const Bath& tub = Get<Bath>("Tub");
    BathHotSpot& shower = Get<BathHotSpot>("Shower");

    ASSERT_TRUE(shower.PlaceTuftkin(Character("Lumsa")));
    EXPECT_EQ(tub.showeringTuftkin.Get(), &Character("Lumsa"));
    ASSERT_TRUE(shower.RemoveTuftkin(Character("Lumsa")));
    EXPECT_EQ(tub.showeringTuftkin.Get(), nullptr);
}

}  // namespace
