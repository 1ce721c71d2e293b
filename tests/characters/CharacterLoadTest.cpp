// A character's saved state read back in a new run: its seat, its place in a location, the water,
// a closed house, and saved names that no longer mean anything.
#include <gtest/gtest.h>

#include "characters/Tuftkin.h"
#include "core/objects/TuftkinHotSpot.h"
#include "core/world/DraggablesManager.h"
#include "platform/log/Log.h"
#include "platform/physics/BoxCollider2D.h"
#include "tests/characters/CharacterFixture.h"

namespace {

using Pose = WorldManager::CharacterInteractionTypes;
using Location = WorldManager::Locations;

// The tests bring a character into some state, by a drop or by writing its saved values directly,
// then build the world again with Reload and check what came back. Positions that must survive a
// Reload are copied by value, and characters are fetched anew by name afterwards, so no reference
// from the earlier run is used in the later one.
class CharacterLoadTest : public test::CharacterFixture {
protected:
    // Lumsa is listed before Tovrin, and the test of the contested seat expects her to be the
    // first to load, so the order matters.
    const test::CharacterWorld world{.meadow = test::CharacterObject("Lumsa", -8, -1.2f) + "," +
                                               test::CharacterObject("Tovrin", -6, -1.2f)};
};

TEST_F(CharacterLoadTest, ASeatedCharacterIsSeatedAgainSilentlyOnePhysicsStepAfterTheLoad) {
    LoadWorld(world);
    DropCharacterAt("Lumsa", {-7, 1});
    const engine::Vector3 seated = Character("Lumsa").transform().position();

    Reload(world);
    // A single step is all the checks below allow for taking the seat again; a longer wait would
    // let a late seating pass.
    Step();

    Tuftkin& lumsa = Character("Lumsa");
    EXPECT_EQ(Get<TuftkinHotSpot>("Chair").occupiedBy.Get(), &lumsa);
    EXPECT_TRUE(lumsa.isPlacedOnHotSpot);
    EXPECT_EQ(lumsa.characterInteraction, Pose::sit);
    EXPECT_EQ(Clip("Lumsa"), "sit_front");
    EXPECT_EQ(lumsa.transform().position(), seated);
    EXPECT_EQ(lumsa.scriptDraggablesManager.Get(), &Registry(Location::StagePlayground));
    EXPECT_EQ(Sounding("pickUp_Lumsa"), 0) << "being back on the seat is no new sitting down";
}

TEST_F(CharacterLoadTest, ASeatTakenFirstByAnotherSendsTheCharacterToTheGround) {
    LoadWorld(world);
    DropCharacterAt("Lumsa", {-7, 1});
    // Taken as a local position because it is the base of the saved position written for Tovrin
    // below.
    const engine::Vector3 seat = Character("Lumsa").transform().localPosition();
    // This Reload ends the run in which Lumsa sat down. Tovrin's values are written after it, and
    // the second Reload then reads the claims of both on the chair.
    Reload(world);
    // An earlier run saved Tovrin on the same chair.
    SaveOnDevice("TuftkinTovrin", "TuftkinTovrin_locationID", std::string("StagePlayground"));
    // Shifted by 0.3 so that the two saved places differ although both characters are marked as
    // sitting.
    SaveOnDevice("TuftkinTovrin", "TuftkinTovrin_position", seat + engine::Vector3{0.3f, 0, 0});
    SaveOnDevice("TuftkinTovrin", "TuftkinTovrin_isOnHotSpot", true);
    Reload(world);
    // Tovrin finds the chair taken and has to fall first, so the ground checks need this time.
    StepSeconds(1.5);

    Tuftkin& lumsa = Character("Lumsa");
    Tuftkin& tovrin = Character("Tovrin");
    EXPECT_EQ(Get<TuftkinHotSpot>("Chair").occupiedBy.Get(), &lumsa) << "the first to load sits";
    EXPECT_FALSE(tovrin.isPlacedOnHotSpot);
    EXPECT_TRUE(tovrin.IsStandingOnGround()) << "the ground test placed it after its fall";
    EXPECT_EQ(tovrin.characterInteraction, Pose::stand);
    // The feet are measured, not the transform's origin: a standing point between -2.25 and -1.75
    // passes.
    EXPECT_NEAR(tovrin.standingPoints.front()->position().y, -2, 0.25f);
}

TEST_F(CharacterLoadTest, AnUnknownSavedLocationIsLoggedAndTheCharacterStaysWhereTheSceneHasIt) {
    LoadWorld(world);
    const engine::Vector3 scenePlace = Character("Lumsa").transform().position();
    SaveOnDevice("TuftkinLumsa", "TuftkinLumsa_locationID", std::string("Nowhere"));
    // Far from the scene's place at about (-8, -1.2), so a character that used this position
    // despite the unknown location would fail the comparison below.
    SaveOnDevice("TuftkinLumsa", "TuftkinLumsa_position", engine::Vector3{40, 40, 0});
    SaveOnDevice("TuftkinLumsa", "TuftkinLumsa_isOnHotSpot", false);

    Reload(world);
    Step(3);

    Tuftkin& lumsa = Character("Lumsa");
    // Matched against the text as it is logged, so this literal and the message have to change
    // together.
    EXPECT_TRUE(engine::Log::Contains("Errow when finding draggables manager"));
    EXPECT_EQ(lumsa.transform().position(), scenePlace);
    EXPECT_EQ(lumsa.scriptDraggablesManager.Get(), &Registry(Location::StagePlayground));
    EXPECT_TRUE(lumsa.IsStandingOnGround());
    EXPECT_TRUE(lumsa.HasLoadedGameData());
}

TEST_F(CharacterLoadTest, ACharacterLoadedInTheWaterSwimsWithoutASound) {
    LoadWorld(world);
    DropCharacterAt("Lumsa", {8.8f, -2.2f});
    Reload(world);
    Step();

    Tuftkin& lumsa = Character("Lumsa");
    EXPECT_EQ(lumsa.characterInteraction, Pose::swim);
    EXPECT_TRUE(lumsa.IsObjectInWater());
    EXPECT_EQ(Clip("Lumsa"), "swim_profile");
    // The swim pose is restored, yet neither its own sound nor the one for a release over water
    // may start, unlike after a drop by the player.
    EXPECT_EQ(Sounding("swim"), 0);
    EXPECT_EQ(Sounding("release_OverWater"), 0);
}

TEST_F(CharacterLoadTest, InAClosedHouseItStandsOnItsSwitchedOffFloorAndTakesNoTouches) {
    LoadWorld(world);
    DropCharacterAt("Lumsa", {-2, 3.6f});
    // Measured while the house is open; the closed house must give back exactly this position.
    const engine::Vector3 inside = Character("Lumsa").transform().position();
    // The same meadow with a shut door and a switched-off floor. Both extra strings begin with a
    // comma because they continue an existing list of fields or components.
    const test::CharacterWorld closed{.meadow = world.meadow,
                                      .house = R"(, "isHouseDoorOpen": false)",
                                      .floor = R"(, {"type": "SwitchedOff"})"};

    Reload(closed);
    // A full second gives a fall through the floor time to show; right after the load the position
    // would still match.
    StepSeconds(1);

    Tuftkin& lumsa = Character("Lumsa");
    EXPECT_EQ(lumsa.scriptDraggablesManager.Get(), &Registry(Location::DolvikHouse));
    EXPECT_TRUE(lumsa.IsStandingOnGround());
    EXPECT_EQ(lumsa.transform().position(), inside) << "no fall through the closed floor";
    EXPECT_EQ(lumsa.GetSortingGroupLayerName(), "HouseMiddle");
    EXPECT_FALSE(lumsa.bodyCollider->enabled());

    // Loads the open house after the closed one, to show that the disabled collider does not stay
    // with the character.
    Reload(world);
    EXPECT_TRUE(Character("Lumsa").bodyCollider->enabled()) << "the open house lets it be touched";
}

class CharacterBadDataTest : public test::CharacterFixture {};

TEST_F(CharacterBadDataTest, AMissingSkeletonIsALoadErrorAndTheCharacterStillTakesItsSeat) {
    // Set before LoadWorld, since the missing skeleton is reported during that load.
    isLoadErrorExpected = true;
    std::string lumsa = test::CharacterObject("Lumsa", -8, -1.2f);
    const std::string own = R"("skeleton": "TuftkinLumsa")";
    // If CharacterObject ever wrote this field differently, find would return npos and replace
    // would throw std::out_of_range, so the test cannot quietly run with the proper skeleton.
    lumsa.replace(lumsa.find(own), own.size(), R"("skeleton": "TuftkinNobody")");
    LoadWorld({.meadow = lumsa});
    EXPECT_TRUE(engine::Log::Contains("Load error"));
    EXPECT_TRUE(engine::Log::Contains("TuftkinNobody"));

    DropCharacterAt("Lumsa", {-7, 1});

    EXPECT_EQ(Get<TuftkinHotSpot>("Chair").occupiedBy.Get(), &Character("Lumsa"));
    EXPECT_EQ(Character("Lumsa").characterInteraction, Pose::sit);
    EXPECT_EQ(Sounding("pickUp_Lumsa", "Lumsa"), 1);
    engine::Log::Clear();  // the missing skeleton's missing clips are this test's own
}

}  // namespace
