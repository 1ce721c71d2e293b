// Where a prop saves itself to be, and how it comes back there when the world loads.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "characters/Tuftkin.h"
#include "core/objects/Basket.h"
#include "core/objects/BasketPlace.h"
#include "core/objects/MovableObject.h"
#include "core/objects/ObjectInteraction.h"
#include "core/world/DraggablesManager.h"
#include "core/world/House.h"
#include "platform/log/Log.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweener.h"
#include "tests/core/objects/PropFixture.h"

namespace {

using test::Prop;
using test::PropWorld;
using Location = WorldManager::Locations;

// Each suffix goes straight after the prop's name to make a key, as in "Ball_HoldedBy_". The order
// counts: CachedPayload returns its finds in this order and the first test compares whole vectors,
// so its expected lists must follow it too.
const std::vector<std::string> kPayload = {"_HoldedBy_", "_CarriedBy_", "_position", "_locationID", "_sortingLayer"};
// Expected for a prop in any of the four situations of the first test, so these keys alone do not
// tell where it is; the payload keys beside them do.
const std::vector<std::string> kFlags = {"_isObjectInWater", "_isObjectInHouse", "_isBeingHolded", "_isBeingCarried"};

// The Save helpers write the device file that bears the prop's name, with the name repeated in
// front of each key. They stand in for an earlier run, so a test calls them before LoadWorld; the
// Cached helpers look at the in-memory instance file instead and need a loaded world.
class PropLocationTest : public test::PropFixture {
protected:
    // The payload keys of the prop's instance file.
    std::vector<std::string> CachedPayload(const MovableObject& prop) {
        std::vector<std::string> found;
        for (const std::string& suffix : kPayload)
            if (Cached(prop.name() + suffix, prop)) found.push_back(suffix);
        return found;
    }
    bool AllFlagsCached(const MovableObject& prop) {
        return std::ranges::all_of(kFlags, [&](const std::string& suffix) { return Cached(prop.name() + suffix, prop); });
    }
    // Adds up entries over all registries found, so a prop listed twice in one registry gives 2
    // just as one listed in two registries does. A prop at rest should give 1, one in a
    // character's hands 0.
    int RegistriesListing(const MovableObject& prop) {
        int count = 0;
        for (DraggablesManager* registry : engine().FindObjectsOfType<DraggablesManager>())
            count += static_cast<int>(std::ranges::count(registry->GetDraggables(), &prop));
        return count;
    }
    // The reach list holds references to ObjectInteraction components, not to props, so the prop's
    // own interaction is the thing to look for; the projection turns each reference into a plain
    // pointer for the comparison. A result of 2 means that the prop was entered twice.
    int ReachEntries(const Tuftkin& character, const MovableObject& prop) {
        return static_cast<int>(std::ranges::count(character.currentObjectsInReach, prop.scriptObjectInteraction.Get(),
                                                   &engine::Ref<ObjectInteraction>::Get));
    }
    // The holder is stored by name only, so a test can name a character that the world does not
    // have. The flag says that the prop is held and the second key by whom; both are written, as a
    // real save has them.
    void SaveHeldBy(const std::string& prop, const std::string& holder) {
        SaveOnDevice(prop, prop + "_isBeingHolded", true);
        SaveOnDevice(prop, prop + "_HoldedBy_", holder);
    }
    void SaveCarriedBy(const std::string& prop, const std::string& basket) {
        SaveOnDevice(prop, prop + "_isBeingCarried", true);
        SaveOnDevice(prop, prop + "_CarriedBy_", basket);
    }
    // `at` is relative to the registry of the location, since the tests find it again as the
    // prop's localPosition. No held or carried flag is written, so the file speaks only of a
    // resting place.
    void SaveResting(const std::string& prop, const std::string& location, engine::Vector3 at, const std::string& layer) {
        SaveOnDevice(prop, prop + "_locationID", location);
        SaveOnDevice(prop, prop + "_position", at);
        SaveOnDevice(prop, prop + "_sortingLayer", layer);
    }
    // Counts by stopping: the number returned is that of the tweens just ended. Asking twice in a
    // row therefore gives 0 the second time, and the component no longer moves by them afterwards,
    // so call it once and after the checks that need the motion.
    int RunningTweensOf(const engine::Component& component) {
        return engine::Tweener::Current().KillTweensOf(&component, engine::TweenStop::Stop);
    }
};

// A finger here puts a dragged prop's box on the character's body.
engine::Vector2 OverBody(const Tuftkin& character) { return {character.transform().position().x, -1.6f}; }

// Ball stands before Lumsa in the scene text, and the test of a prop saved in hands relies on that
// order: the prop reads its state while its holder has not yet read its own.
const std::string kBallAndLumsa =
    Prop({.name = "Ball", .x = -7, .y = -1.6f}) + "," + test::Character("Lumsa", -1.5f, -1.1f);

// Four props end in four situations: in hands, in a basket, on the ground and outside any
// registry. Each must store the payload of its own situation and none of the others', or a later
// load would find two answers to where it is.
TEST_F(PropLocationTest, TheCacheWritesTheFourFlagsAndThePayloadOfWhereThePropIs) {
    PropWorld world{.meadow = kBallAndLumsa + "," + Prop({.name = "Kite", .x = -5, .y = -1.6f}) + "," +
                              Prop({.name = "Apple", .x = -3, .y = -1.6f}) + "," +
                              test::BasketObject("Hamper", -6, 1, 3),
                    .stage = Prop({.name = "Loose", .x = 0, .y = 3, .parent = test::kStagePath})};
    LoadWorld(world);
    DragAndDrop(At(Movable("Ball")), OverBody(Character("Lumsa")));
    // The basket's middle is at (-6, 1) and it is 1.2 high, so it spans y from 0.4 to 1.6 and the
    // finger lets go inside it, near its lower edge.
    DragAndDrop(At(Movable("Kite")), {-6, 0.5f});
    DragAndDrop(At(Movable("Apple")), {-4, -2.2f});
    // Loose is not dragged, so its state is cached by a direct call. It lies under the stage root,
    // which has no registry, hence no location to name: the four flags are written and the payload
    // stays empty.
    Movable("Loose").CacheState();
    Step(2);

    const struct {
        const char* prop;
        std::vector<std::string> payload;
    } cases[] = {{"Ball", {"_HoldedBy_"}},
                 {"Kite", {"_CarriedBy_"}},
                 {"Apple", {"_position", "_locationID", "_sortingLayer"}},
                 {"Loose", {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prop);
        MovableObject& prop = Movable(c.prop);
        EXPECT_TRUE(AllFlagsCached(prop));
        EXPECT_EQ(CachedPayload(prop), c.payload);
    }
    engine::SaveStore& saves = engine().saves();
    const engine::SaveSettings cache = engine::SaveSettings::Cache();
    EXPECT_EQ(saves.Read("Ball_HoldedBy_", Movable("Ball").InstanceFileName(), std::string(), cache), "Lumsa");
    EXPECT_EQ(saves.Read("Kite_CarriedBy_", Movable("Kite").InstanceFileName(), std::string(), cache), "Hamper");
    EXPECT_EQ(saves.Read("Apple_locationID", Movable("Apple").InstanceFileName(), std::string(), cache),
              "StagePlayground");
}

TEST_F(PropLocationTest, APropSavedInTheGardenComesBackUnderItsRegistryAtThatPlaceAndLayerWithoutANotice) {
    // The Garden part lies at x = 120. If (1, 2) were taken as a world position, the prop would
    // land back near the meadow instead of in the garden, which the localPosition check below
    // would show.
    SaveResting("Ball", "Garden", {1, 2, 0}, "Playground");
    LoadWorld({.meadow = Prop({.name = "Ball", .x = -7, .y = -1.6f})});
    MovableObject& ball = Movable("Ball");

    DraggablesManager& garden = Registry(Location::Garden);
    EXPECT_EQ(ball.transform().parent(), &garden.transform());
    EXPECT_EQ(ball.transform().localPosition(), (engine::Vector3{1, 2, 0}));
    EXPECT_EQ(ball.GetSortingLayerName(), "Playground");
    // Three things have to agree after the move: the transform's parent, the prop's own link to
    // its registry and the registry's list. A change to one without the others leaves a prop that
    // one registry shows and another manages.
    EXPECT_EQ(ball.scriptDraggablesManager.Get(), &garden);
    EXPECT_EQ(std::ranges::count(garden.GetDraggables(), &ball), 1);
    EXPECT_EQ(RegistriesListing(ball), 1) << "the meadow's registry let it go";
    EXPECT_EQ(addedToArea, 0) << "reading back where it was is no new arrival";
    EXPECT_TRUE(ball.HasLoadedGameData());
}

TEST_F(PropLocationTest, APropSavedInHandsWaitsForItsCharacterToLoadAndThenBelongsToNoRegistry) {
    SaveHeldBy("Ball", "Lumsa");
    // The prop reads its state before the character, which comes later in the scene.
    LoadWorldUntilAssembled({.meadow = kBallAndLumsa});
    MovableObject& ball = Movable("Ball");
    Tuftkin& lumsa = Character("Lumsa");
    // Makes sure that the character has already loaded. What still holds the prop back is then
    // only its routine, which cannot resume before the next frame; the held flag and the reach
    // entry are there ahead of it.
    ASSERT_TRUE(lumsa.HasLoadedGameData());
    EXPECT_NE(ball.transform().parent(), lumsa.objectHolder.Get()) << "not before the next frame";
    EXPECT_TRUE(ball.IsBeingHolded());
    EXPECT_EQ(ReachEntries(lumsa, ball), 1);

    Step();
    EXPECT_EQ(ball.transform().parent(), lumsa.objectHolder.Get());
    EXPECT_EQ(lumsa.currentObjectBeingHeld.Get(), &ball);
    EXPECT_EQ(ball.currentHolder.Get(), &lumsa);
    // The list entry and the prop's link to its registry are both dropped when it goes into the
    // hands, although the scene had put it under the meadow's registry.
    EXPECT_EQ(RegistriesListing(ball), 0);
    EXPECT_EQ(ball.scriptDraggablesManager.Get(), nullptr);
    EXPECT_TRUE(ball.thisCollider->enabled());
}

TEST_F(PropLocationTest, AHolderThatRefusesAtLoadLeavesThePropFreeToFall) {
    SaveHeldBy("Kite", "Lumsa");
    SaveHeldBy("Ball", "Lumsa");
    // Kite comes first and fills the hands; Ball, saved a little in the air, is refused.
    LoadWorld({.meadow = Prop({.name = "Kite", .x = -5, .y = -1.6f}) + "," + Prop({.name = "Ball", .x = -7, .y = 1}) +
                         "," + test::Character("Lumsa", -1.5f, -1.1f)});
    // Ball's feet start at 1 - 0.5 = 0.5, which is 2.5 above the ground at -2; thirty frames give
    // it time to be refused and then to fall all that way.
    Step(30);
    MovableObject& ball = Movable("Ball");

    EXPECT_EQ(Character("Lumsa").currentObjectBeingHeld.Get(), &Movable("Kite"));
    EXPECT_EQ(engine::Log::Count("Cant place object on Tufftkin"), 1);
    EXPECT_FALSE(ball.IsBeingHolded());
    EXPECT_EQ(ball.currentHolder.Get(), nullptr);
    // The refusal has to clear this link as well as the holder and the flag; the prop must keep no
    // tie to a character that did not take it.
    EXPECT_EQ(ball.collidingCharacter.Get(), nullptr);
    EXPECT_TRUE(ball.IsStandingOnGround()) << "it fell to the ground";
    EXPECT_NEAR(ball.standingPoints.front()->position().y, kGroundTop, 0.3f);
    EXPECT_EQ(ball.transform().parent(), &Registry(Location::StagePlayground).transform());
}

// `held` picks the case of a lost holder. Otherwise `moreLine` does double duty: it is the second
// log line expected and, by being set, selects the lost basket, while null selects the lost
// registry. A registry case with a second line would thus run as a basket case.
struct MissingCase {
    const char* what;
    bool held;
    const char* lookupLine;
    const char* moreLine;
};

class PropLoadMissingTest : public PropLocationTest, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(PropLoadMissingTest, ASavedPlaceThatIsGoneLeavesThePropWhereTheSceneHasIt) {
    const MissingCase& c = GetParam();
    if (c.held) SaveHeldBy("Ball", "Nobody");
    else if (c.moreLine) SaveCarriedBy("Ball", "Nowhere");
    else SaveResting("Ball", "Picnic", {1, 2, 0}, "HouseFront");
    // Saved in water: where the scene keeps it, it is not.
    SaveOnDevice("Ball", "Ball_isObjectInWater", true);
    LoadWorld({.meadow = Prop({.name = "Ball", .x = -7, .y = -1.6f})});
    MovableObject& ball = Movable("Ball");

    EXPECT_EQ(engine::Log::Count(c.lookupLine), 1);
    if (c.moreLine) {
        EXPECT_EQ(engine::Log::Count(c.moreLine), 1);
    }
    EXPECT_FALSE(ball.IsBeingHolded());
    EXPECT_FALSE(ball.IsBeingCarried());
    EXPECT_FALSE(ball.IsRoutineRunning("WaitToPlaceInHands")) << "nothing waits for a holder";
    // At x = -7 the prop is over the ground, which reaches to x = 2, so the saved true must give
    // way to what is found at the place where the prop really stays.
    EXPECT_FALSE(ball.IsObjectInWater());
    EXPECT_EQ(ball.transform().parent(), &Registry(Location::StagePlayground).transform());
    EXPECT_EQ(ball.scriptDraggablesManager.Get(), &Registry(Location::StagePlayground));
    EXPECT_EQ(ball.transform().position(), (engine::Vector3{-7, -1.6f, 0}));
    EXPECT_EQ(ball.GetSortingLayerName(), "Playground");
}

// `what` becomes the end of each test's name, so it must be unique and made of letters, digits and
// underscores only, as GoogleTest demands.
INSTANTIATE_TEST_SUITE_P(
    Missing, PropLoadMissingTest,
    ::testing::Values(MissingCase{"Holder", true, "No Tuftkin with given name found", nullptr},
                      MissingCase{"Basket", false, "No Basket with given name found",
                                  "Error loading carrried object in Basket Ball"},
                      MissingCase{"Registry", false, "No dragables manager found", nullptr}),
    [](const auto& info) { return std::string(info.param.what); });

// The basket has a single place and Kite comes first in the scene, so Kite takes it and Ball is
// the one refused. Swapping the two in the scene text would swap the outcome.
TEST_F(PropLocationTest, APropSavedInAFullBasketStaysOutAndSaysSo) {
    SaveCarriedBy("Kite", "Hamper");
    SaveCarriedBy("Ball", "Hamper");
    LoadWorld({.meadow = Prop({.name = "Kite", .x = -5, .y = -1.6f}) + "," + Prop({.name = "Ball", .x = -7, .y = -1.6f}) +
                         "," + test::BasketObject("Hamper", -3, -1.4f, 1)});

    EXPECT_TRUE(Movable("Kite").IsBeingCarried());
    EXPECT_FALSE(Movable("Ball").IsBeingCarried());
    EXPECT_EQ(engine::Log::Count("Error loading carrried object in Basket Ball"), 1);
    EXPECT_EQ(Movable("Ball").transform().position(), (engine::Vector3{-7, -1.6f, 0}));
}

TEST_F(PropLocationTest, WithoutASaveFileNothingMovesAndTheSceneFlagsStay) {
    LoadWorld({.meadow = Prop({.name = "Ball", .x = -7, .y = -1.6f}),
               .cottage = Prop({.name = "Cup", .x = 1, .y = 0.6f, .parent = test::kCottagePath})});
    Step(5);

    EXPECT_EQ(Movable("Ball").transform().position(), (engine::Vector3{-7, -1.6f, 0}));
    EXPECT_FALSE(Movable("Ball").IsObjectInWater());
    EXPECT_TRUE(Movable("Cup").IsObjectInHouse()) << "in the cottage by the scene";
    // The cottage stands at y = 20 and the cup at 0.6 within it, which makes 20.6 in the world.
    EXPECT_EQ(Movable("Cup").transform().position(), (engine::Vector3{1, 20.6f, 0}));
    EXPECT_TRUE(Movable("Ball").HasLoadedGameData());
}

// x = 4 is in the straight water between 2 and 6. The saved height of -1.7 becomes -2.1 on
// loading, 0.4 lower, and the saved layer "Playground" gives way to "Lake". Another sink of that
// depth would end at -2.5, which the check after two seconds rules out.
TEST_F(PropLocationTest, APropSavedSunkShowsSunkAtOnceAndSinksNoFurther) {
    SaveResting("Ball", "StagePlayground", {4, -1.7f, 0}, "Playground");
    SaveOnDevice("Ball", "Ball_isObjectInWater", true);
    LoadWorld({.meadow = Prop({.name = "Ball", .x = -7, .y = -1.6f})});
    MovableObject& ball = Movable("Ball");
    Step(4);

    EXPECT_TRUE(ball.HasReachedBottom());
    EXPECT_FALSE(ball.IsFallingInWater());
    EXPECT_NEAR(ball.transform().localPosition().y, -2.1f, 1e-5f);
    EXPECT_EQ(ball.thisSprite->color.a, 0.5f);
    EXPECT_EQ(ball.GetSortingLayerName(), "Lake");
    StepSeconds(2);
    EXPECT_NEAR(ball.transform().localPosition().y, -2.1f, 1e-5f) << "no second sink";
}

// The same save as in the test before but at x = 7.5, past the straight water. The prop counts as
// having reached the bottom, yet height, opacity and layer all stay as saved.
TEST_F(PropLocationTest, APropSavedOnSlopingWaterNeitherFadesNorSinks) {
    SaveResting("Ball", "StagePlayground", {7.5f, -1.7f, 0}, "Playground");
    SaveOnDevice("Ball", "Ball_isObjectInWater", true);
    LoadWorld({.meadow = Prop({.name = "Ball", .x = -7, .y = -1.6f})});
    MovableObject& ball = Movable("Ball");
    StepSeconds(2);

    EXPECT_TRUE(ball.HasReachedBottom());
    EXPECT_NEAR(ball.transform().localPosition().y, -1.7f, 1e-5f);
    EXPECT_EQ(ball.thisSprite->color.a, 1);
    EXPECT_EQ(ball.GetSortingLayerName(), "Playground");
}

// Props dragged to every kind of place, then the world is stored, the game starts again and the
// world loads: each prop is back, also after a second round.
TEST_F(PropLocationTest, AfterAPauseAndAReloadEveryPropIsBackAndNothingDrifts) {
    const PropWorld world{
        .meadow = kBallAndLumsa + "," + Prop({.name = "Kite", .x = -5, .y = -1.6f}) + "," +
                  Prop({.name = "Stone", .x = -4, .y = -1.6f}) + "," +
                  Prop({.name = "Duck", .x = -3, .y = -1.6f, .fields = R"(, "isFloatingOnWater": true)"}) + "," +
                  Prop({.name = "Apple", .x = -8, .y = -1.6f}) + "," + test::BasketObject("Hamper", -6, 1, 3)};
    LoadWorld(world);
    DragAndDrop(At(Movable("Ball")), OverBody(Character("Lumsa")));
    DragAndDrop(At(Movable("Kite")), {-6, 0.5f});
    DragAndDrop(At(Movable("Stone")), {3, -2.2f});
    // Picked up halfway down and dropped again: the rest of the way is sunk from the new place.
    StepSeconds(0.05);
    DragAndDrop(At(Movable("Stone")), {4.5f, -2.5f});
    DragAndDrop(At(Movable("Duck")), {5, -2.2f});
    DragAndDrop(At(Movable("Apple")), {0, -3});
    // Falls and sinks have to be over before the places are noted, or the positions compared later
    // would be those of props still on their way.
    StepSeconds(1);
    // Copied as plain values because Reload starts a new engine, and references to the old objects
    // do not outlive it; the loop looks up every prop by name again. Both rounds compare with
    // these same two places, so a small shift per load would add up and show.
    const engine::Vector2 stone = At(Movable("Stone"));
    const engine::Vector2 apple = At(Movable("Apple"));

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        Reload(world);
        Step(2);
        EXPECT_EQ(Movable("Ball").transform().parent(), Character("Lumsa").objectHolder.Get());
        const Basket& hamper = Get<Basket>("Hamper");
        EXPECT_EQ(hamper.basketPlaces[0]->currentObjectHeld(), &Movable("Kite"));
        EXPECT_NEAR(At(Movable("Stone")).x, stone.x, 1e-4f);
        EXPECT_NEAR(At(Movable("Stone")).y, stone.y, 1e-4f);
        EXPECT_EQ(Movable("Stone").GetSortingLayerName(), "Lake");
        EXPECT_TRUE(Movable("Duck").IsObjectInWater());
        EXPECT_EQ(RunningTweensOf(Movable("Duck").transform()), 1) << "it rocks";
        EXPECT_NEAR(At(Movable("Apple")).x, apple.x, 1e-4f);
        EXPECT_NEAR(At(Movable("Apple")).y, apple.y, 1e-4f);
        EXPECT_EQ(addedToArea, 0);
        // Touched again, so the next round stores it anew.
        for (const char* name : {"Ball", "Kite", "Stone", "Duck", "Apple"}) Movable(name).CacheState();
        Step(2);
    }
}

// The craft store reads a crafted prop's state when it places it, and the world reads it again.
TEST_F(PropLocationTest, ReadingTheSavedStateTwiceEndsAsOneRead) {
    SaveHeldBy("Ball", "Lumsa");
    SaveCarriedBy("Kite", "Hamper");
    SaveResting("Duck", "StagePlayground", {4, -1.7f, 0}, "Playground");
    SaveOnDevice("Duck", "Duck_isObjectInWater", true);
    SaveResting("Stone", "StagePlayground", {5, -1.7f, 0}, "Playground");
    SaveOnDevice("Stone", "Stone_isObjectInWater", true);
    LoadWorld({.meadow = kBallAndLumsa + "," + Prop({.name = "Kite", .x = -5, .y = -1.6f}) + "," +
                         Prop({.name = "Duck", .x = -3, .y = -1.6f, .fields = R"(, "isFloatingOnWater": true)"}) + "," +
                         Prop({.name = "Stone", .x = -4, .y = -1.6f}) + "," + test::BasketObject("Hamper", -3, -1.4f, 3)});
    Step(2);

    // Each prop is already where its file says, so the second read meets its own result. The
    // checks look for what a repeat could double: a second reach entry, a second basket place
    // taken, a second rocking tween, or a stone sunk from -2.1 to -2.5.
    for (const char* name : {"Ball", "Kite", "Duck", "Stone"}) Movable(name).LoadSavedState();
    Step(2);

    EXPECT_EQ(Character("Lumsa").currentObjectBeingHeld.Get(), &Movable("Ball"));
    EXPECT_EQ(ReachEntries(Character("Lumsa"), Movable("Ball")), 1);
    const Basket& hamper = Get<Basket>("Hamper");
    EXPECT_EQ(hamper.basketPlaces[0]->currentObjectHeld(), &Movable("Kite"));
    EXPECT_TRUE(hamper.basketPlaces[1]->isEmpty());
    EXPECT_EQ(RunningTweensOf(Movable("Duck").transform()), 1);
    EXPECT_NEAR(Movable("Stone").transform().localPosition().y, -2.1f, 1e-5f);
}

TEST_F(PropLocationTest, InAClosedHouseAPropPutBackTakesNoTouches) {
    for (const bool open : {true, false}) {
        SCOPED_TRACE(open);
        LoadWorld({.cottage = Prop({.name = "Cup", .x = 1, .y = 0.6f, .parent = test::kCottagePath})});
        // The door is set after the world has loaded, so the load itself did not see this value;
        // the explicit read that follows is what brings the cup's collider into line with it.
        Get<House>("Cottage").isHouseDoorOpen = open;
        Movable("Cup").LoadSavedState();
        EXPECT_EQ(Movable("Cup").thisCollider->enabled(), open);
    }
}

TEST_F(PropLocationTest, OutsideAHouseAPropPutBackTakesTouchesAgainUnlessItCarriesASeat) {
    const std::string seat = R"({"name": "Seat", "layer": "Hot Spot", "components": [{"type": "BoxCollider2D"},
        {"type": "TuftkinHotSpot", "isMovable": true}]})";
    LoadWorld({.meadow = Prop({.name = "Ball", .x = -7, .y = -1.6f}) + "," +
                         Prop({.name = "Stool", .x = -5, .y = -1.6f, .moreChildren = seat})});
    for (const char* name : {"Ball", "Stool"}) {
        // Switched off first so that the read has something to change: Ball's collider on again
        // proves that the read did it, and Stool's still off proves that the read left it alone.
        Movable(name).EnableCollider(false);
        Movable(name).LoadSavedState();
    }
    EXPECT_TRUE(Movable("Ball").thisCollider->enabled());
    EXPECT_FALSE(Movable("Stool").thisCollider->enabled()) << "a character may sit on it";
}

TEST_F(PropLocationTest, ADamagedSaveFileReadsAsNoneAndThePropStays) {
    // The file is written by hand here, and a stream does not create folders, so the folder is
    // made first. The unnamed stream closes at the end of its statement, which puts the text on
    // disk before the world loads. It breaks off in the middle of a key and cannot be parsed.
    std::filesystem::create_directories(saveFolder());
    std::ofstream(saveFolder() / "Ball.json") << "{\"Ball_isBeingHolded\": {\"type\": \"bool\", \"val";
    LoadWorld({.meadow = Prop({.name = "Ball", .x = -7, .y = -1.6f})});

    EXPECT_EQ(Movable("Ball").transform().position(), (engine::Vector3{-7, -1.6f, 0}));
    EXPECT_FALSE(Movable("Ball").IsBeingHolded());
    EXPECT_TRUE(Movable("Ball").HasLoadedGameData());
    EXPECT_EQ(engine::Log::Count("Save file 'Ball'"), 1) << "the damaged file is reported once";
}

}  // namespace
