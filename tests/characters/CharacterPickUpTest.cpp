// Picking a character up: the sound of the pose it leaves, the place it leaves, and a tap that
// puts it straight back.
#include <algorithm>

#include <gtest/gtest.h>

#include "characters/Tuftkin.h"
#include "core/objects/TuftkinHotSpot.h"
#include "core/world/DraggablesManager.h"
#include "platform/app/Engine.h"
#include "platform/storage/SaveStore.h"
#include "tests/characters/CharacterFixture.h"

namespace {

using Pose = WorldManager::CharacterInteractionTypes;

// One row of the pose sounds: where both characters are dropped, which event each is then heard
// with, and how long Lumsa is held before listening again. The two are dropped one after the
// other, and only Lumsa is pressed, so Tovrin serves as the control.
struct PoseSoundCase {
    // Becomes the last part of the test's name, so GoogleTest needs it to be unique and made of
    // letters, digits or underscores.
    const char* name;
    engine::Vector2 lumsaAt;
    engine::Vector2 tovrinAt;
    const char* lumsaEvent;
    const char* tovrinEvent;
    // Long enough for Lumsa's fade, short enough for Tovrin's sound to run on.
    double wait;
};

class CharacterPickUpSoundTest : public test::CharacterFixture, public ::testing::WithParamInterface<PoseSoundCase> {};

TEST_P(CharacterPickUpSoundTest, FadesOnlyTheSoundOfThePoseThisCharacterLeaves) {
    const PoseSoundCase& c = GetParam();
    LoadWorld({.meadow = test::CharacterObject("Lumsa", -8, -1.2f) + "," + test::CharacterObject("Tovrin", -6, -1.2f)});
    DropCharacterAt("Lumsa", c.lumsaAt);
    DropCharacterAt("Tovrin", c.tovrinAt);
    // Both sounds must be running before the press; otherwise the silence expected from Lumsa
    // below would prove nothing.
    ASSERT_EQ(Sounding(c.lumsaEvent, "Lumsa"), 1);
    ASSERT_EQ(Sounding(c.tovrinEvent, "Tovrin"), 1);

    // The finger stays down until after the checks, so the fade is caused by the lift and no new
    // pose from a release can start a sound in between.
    Press(BodyOf("Lumsa"));
    StepSeconds(c.wait);

    EXPECT_EQ(Sounding(c.lumsaEvent, "Lumsa"), 0);
    // In the swimming and dabbling rows both characters play the same event name, so the count is
    // taken per character; a stop by event name alone would silence Tovrin too and fail here.
    EXPECT_EQ(Sounding(c.tovrinEvent, "Tovrin"), 1) << "another character's sound plays on";
    Release(BodyOf("Lumsa"));
}

// The jumping row waits 0.22 seconds instead of 0.7, because Tovrin's jump sound must still be
// running when it is checked.
INSTANTIATE_TEST_SUITE_P(
    Poses, CharacterPickUpSoundTest,
    ::testing::Values(PoseSoundCase{"Jumping", {3, -1.4f}, {3.6f, -1.4f}, "jumpPlank_Lumsa", "jumpPlank_Tovrin", 0.22},
                      PoseSoundCase{"Swimming", {8.8f, -2.2f}, {6, -2.2f}, "swim", "swim", 0.7},
                      PoseSoundCase{"Dabbling", {4.3f, -1.4f}, {4.7f, -1.4f}, "dabbleCharacter", "dabbleCharacter", 0.7},
                      PoseSoundCase{"Sleeping", {-5, 1}, {6, -2.2f}, "sleep_Lumsa", "swim", 0.7}),
    [](const auto& info) { return std::string(info.param.name); });

class CharacterPickUpTest : public test::CharacterFixture {};

TEST_F(CharacterPickUpTest, APressFreesTheSeatAndStandsTheCharacterUpFront) {
    LoadWorld({.meadow = test::CharacterObject("Lumsa", -8, -1.2f)});
    DropCharacterAt("Lumsa", {-5, 1});
    Tuftkin& lumsa = Character("Lumsa");
    // Kept as a reference, so the check after the press reads the bed's current state.
    const TuftkinHotSpot& bed = Get<TuftkinHotSpot>("Bed");
    ASSERT_EQ(bed.occupiedBy.Get(), &lumsa);

    Press(BodyOf("Lumsa"));

    EXPECT_FALSE(bed.isBeingOccupied);
    EXPECT_FALSE(lumsa.isPlacedOnHotSpot);
    EXPECT_EQ(lumsa.characterInteraction, Pose::stand);
    EXPECT_EQ(lumsa.interactionDirection, WorldManager::InteractionDirections::front);
    EXPECT_EQ(lumsa.transform().parent(), nullptr) << "lifted out of its place";
    // While held, the group is drawn on another layer, but the stored layer name is left alone so
    // that a tap can restore it.
    EXPECT_EQ(lumsa.GetSortingGroupLayerName(), "Default");
    EXPECT_EQ(lumsa.sortingLayerName, "Playground") << "a tap goes back to the stored layer";
    Release(BodyOf("Lumsa"));
}

TEST_F(CharacterPickUpTest, ATapOnASeatedCharacterSeatsItAgainOnce) {
    LoadWorld({.meadow = test::CharacterObject("Lumsa", -8, -1.2f)});
    DropCharacterAt("Lumsa", {-7, 1});
    // Lets the sound of the first sitting down end, so that the single one counted at the end
    // belongs to the tap.
    StepSeconds(0.5);
    ASSERT_EQ(Sounding("pickUp_Lumsa"), 0);
    Tuftkin& lumsa = Character("Lumsa");
    const engine::Vector3 seated = lumsa.transform().position();

    Tap(BodyOf("Lumsa"));

    const TuftkinHotSpot& chair = Get<TuftkinHotSpot>("Chair");
    EXPECT_EQ(chair.occupiedBy.Get(), &lumsa);
    EXPECT_TRUE(lumsa.isPlacedOnHotSpot);
    EXPECT_EQ(lumsa.characterInteraction, Pose::sit);
    EXPECT_EQ(Clip("Lumsa"), "sit_front");
    EXPECT_EQ(lumsa.transform().position(), seated);
    EXPECT_EQ(lumsa.GetSortingGroupLayerName(), "Playground");
    const auto registered = Registry(WorldManager::Locations::StagePlayground).GetDraggables();
    // The character has to be in the registry exactly once after being lifted and put back: 0
    // would mean it was lost, 2 that it was registered twice.
    EXPECT_EQ(std::ranges::count(registered, &lumsa), 1);
    EXPECT_EQ(Sounding("pickUp_Lumsa"), 1);
}

TEST_F(CharacterPickUpTest, FreedFromItsSeatWhileItRestsItsCacheSaysItSitsNoMore) {
    LoadWorld({.meadow = test::CharacterObject("Lumsa", -8, -1.2f)});
    DropCharacterAt("Lumsa", {-7, 1});
    Step();
    Tuftkin& lumsa = Character("Lumsa");
    const std::string key = "TuftkinLumsa_isOnHotSpot";
    // The default passed is false, so a true result can only come from a stored value.
    ASSERT_TRUE(engine().saves().Read(key, lumsa.InstanceFileName(), false, engine::SaveSettings::Cache()));

    // As a new microphone takes a singer's seat away.
    ASSERT_TRUE(lumsa.RemovedFromHotSpot());
    // The character is not touched or dropped here; the cache has to follow from these steps
    // alone.
    Step(2);

    // Now the default is true, so false shows that the value was written and not merely missing.
    EXPECT_FALSE(engine().saves().Read(key, lumsa.InstanceFileName(), true, engine::SaveSettings::Cache()));
    EXPECT_FALSE(lumsa.RemovedFromHotSpot()) << "only once";
}

}  // namespace
