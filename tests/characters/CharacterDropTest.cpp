// A character dragged by a finger and let go over each kind of place: the pose, facing, clip,
// layer, registry and sounds it ends with, and what its next cache says.
#include <gtest/gtest.h>

#include "characters/Tuftkin.h"
#include "core/objects/TuftkinHotSpot.h"
#include "core/world/DraggablesManager.h"
#include "core/world/WorldManagerNames.h"
#include "platform/app/Engine.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/storage/SaveStore.h"
#include "tests/characters/CharacterFixture.h"

namespace {

using Pose = WorldManager::CharacterInteractionTypes;
using Direction = WorldManager::InteractionDirections;
using Location = WorldManager::Locations;

// One row of the table below: where to let go, and all that must hold afterwards. The rows fill it
// by position, so a new field in the middle would shift the values of every row; `occupied` and
// `settle` stand last and may be left out.
struct DropCase {
    // Becomes the end of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    // Where the finger lets go (the body's middle comes there).
    engine::Vector2 to;
    Pose pose;
    Direction direction;
    // The clip, or its name before a variant number from 1 to 4 when `variants` is set.
    const char* clip;
    bool variants;
    // Expected both in the character's own field and on its sorting group, which have to agree.
    const char* layer;
    Location location;
    // Tells a place that is taken from an area that merely sets the pose: on the bench area the
    // character sits, yet this is false.
    bool onHotSpot;
    // Events that sound from the character afterwards, and events that must not.
    std::vector<const char*> sounds;
    // Mostly the sound of the other outcome, such as the pick-up sound for a chair that refused
    // the character.
    std::vector<const char*> silent;
    // Tovrin takes the place first, so the place is occupied.
    bool occupied = false;
    // Seconds to wait after the drop: a character the place refused falls first.
    double settle = 0.1;
};

// Loads no world by itself: the test does so for each row, so no row sees where another left the
// characters.
class CharacterDropTest : public test::CharacterFixture, public ::testing::WithParamInterface<DropCase> {};

TEST_P(CharacterDropTest, TakesThePoseClipLayerRegistryAndSoundsOfThePlace) {
    const DropCase& drop = GetParam();
    LoadWorld({.meadow = test::CharacterObject("Lumsa", -8, -1.2f) + "," + test::CharacterObject("Tovrin", -6, -1.2f)});
    // Tovrin goes to the very same point first, so Lumsa meets a place already taken.
    if (drop.occupied) DropCharacterAt("Tovrin", drop.to);

    DropCharacterAt("Lumsa", drop.to);
    StepSeconds(drop.settle);

    Tuftkin& lumsa = Character("Lumsa");
    EXPECT_EQ(lumsa.characterInteraction, drop.pose);
    EXPECT_EQ(lumsa.interactionDirection, drop.direction);
    const std::string clip = Clip("Lumsa");
    if (drop.variants) {
        // A variant adds exactly one digit: "jump_front" may end as "jump_front3". The test stops
        // on a wrong length because the checks below cut off and read the last character, which an
        // empty name does not have.
        ASSERT_EQ(clip.size(), std::string(drop.clip).size() + 1) << clip;
        EXPECT_EQ(clip.substr(0, clip.size() - 1), drop.clip);
        EXPECT_GE(clip.back(), '1');
        EXPECT_LE(clip.back(), '4');
    } else {
        EXPECT_EQ(clip, drop.clip);
    }
    EXPECT_EQ(lumsa.sortingLayerName, drop.layer);
    EXPECT_EQ(lumsa.GetSortingGroupLayerName(), drop.layer);
    // The registry is dereferenced right after this, so a null one has to end the test.
    ASSERT_NE(lumsa.scriptDraggablesManager, nullptr);
    EXPECT_EQ(lumsa.scriptDraggablesManager->area, drop.location);
    // Changing the registry also means moving in the scene tree: the character must hang under the
    // registry it belongs to.
    EXPECT_EQ(lumsa.transform().parent(), &lumsa.scriptDraggablesManager->transform());
    EXPECT_EQ(lumsa.isPlacedOnHotSpot, drop.onHotSpot);
    for (const char* event : drop.sounds) EXPECT_EQ(Sounding(event, "Lumsa"), 1) << event;
    for (const char* event : drop.silent) EXPECT_EQ(Sounding(event, "Lumsa"), 0) << event;

    const std::string key = "TuftkinLumsa_isOnHotSpot";
    ASSERT_TRUE(Cached(key, lumsa));
    // The fallback is the opposite of the expected value, so a missing entry fails instead of
    // passing by chance.
    EXPECT_EQ(engine().saves().Read(key, lumsa.InstanceFileName(), !drop.onHotSpot, engine::SaveSettings::Cache()),
              drop.onHotSpot);
    // The location is saved as its enumerator's name, such as "DolvikHouse". Renaming an
    // enumerator would change what the saves hold.
    EXPECT_EQ(engine().saves().Read("TuftkinLumsa_locationID", lumsa.InstanceFileName(), std::string(),
                                    engine::SaveSettings::Cache()),
              engine::EnumString(drop.location));
}

// FreeChair and OccupiedChair let go at the same point and differ only in who was there first: the
// first ends seated with the pick-up sound, the second standing on the ground without it. Only the
// occupied row needs a longer settle, 1.5 seconds, for the fall.
INSTANTIATE_TEST_SUITE_P(
    Places, CharacterDropTest,
    ::testing::Values(
        DropCase{"FreeChair", {-7, 1}, Pose::sit, Direction::front, "sit_front", false, "Playground",
                 Location::StagePlayground, true, {"pickUp_Lumsa"}, {"release_Outside"}},
        DropCase{"OccupiedChair", {-7, 1}, Pose::stand, Direction::front, "stand_front", false, "Playground",
                 Location::StagePlayground, false, {}, {"pickUp_Lumsa"}, true, 1.5},
        DropCase{"Bed", {-5, 1}, Pose::lie, Direction::front, "lie_midla", false, "Playground", Location::StagePlayground,
                 true, {"sleep_Lumsa", "coverWithBlanket"}, {"pickUp_Lumsa"}},
        DropCase{"SingPlace", {-3, 1}, Pose::sing, Direction::front, "sing_front", false, "Playground",
                 Location::StagePlayground, true, {"singMic_TuftkinLumsa"}, {}},
        DropCase{"Telescope", {-1, 1}, Pose::stand, Direction::profile, "stand_profile_telescope", false, "Playground",
                 Location::StagePlayground, true, {}, {}},
        DropCase{"SwimRing", {7, -2.6f}, Pose::waft, Direction::front, "waft_front", false, "Playground",
                 Location::StagePlayground, true, {}, {}},
        DropCase{"BenchArea", {1, -0.4f}, Pose::sit, Direction::front, "sit_front", false, "Playground",
                 Location::StagePlayground, false, {}, {"release_Outside", "pickUp_Lumsa"}},
        DropCase{"Shallows", {4.5f, -1.4f}, Pose::dabble, Direction::front, "dabble_front", false, "Playground",
                 Location::StagePlayground, false, {"release_Outside", "dabbleCharacter"}, {}},
        DropCase{"Plank", {3, -1.4f}, Pose::jump, Direction::front, "jump_front", true, "Playground",
                 Location::StagePlayground, false, {"jumpPlank_Lumsa"}, {"release_Outside"}},
        DropCase{"Water", {8.8f, -2.2f}, Pose::swim, Direction::profile, "swim_profile", false, "Playground",
                 Location::StagePlayground, false, {"swim", "release_OverWater"}, {}},
        DropCase{"HouseFloor", {-2, 3.6f}, Pose::stand, Direction::front, "stand_front", false, "HouseMiddle",
                 Location::DolvikHouse, false, {"release_Inside"}, {}},
        DropCase{"HouseChair", {4, 4.2f}, Pose::sit, Direction::threeqrt, "sit_threeqrt", false, "HouseMiddle",
                 Location::DolvikHouse, true, {"pickUp_Lumsa"}, {"release_Inside"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A suite of its own, as its test takes no row of the table and builds its own world.
class CharacterMouthTest : public test::CharacterFixture {};

TEST_F(CharacterMouthTest, InBedOrInTheHandTheMouthStaysClosedWhateverSwitchesTheCollidersOn) {
    LoadWorld({.meadow = test::CharacterObject("Lumsa", -8, -1.2f)});
    Tuftkin& lumsa = Character("Lumsa");
    // Open to begin with, so the closed mouth further down is the work of the bed.
    EXPECT_TRUE(lumsa.mouthCollider->enabled());
    DropCharacterAt("Lumsa", {-5, 1});
    EXPECT_FALSE(lumsa.mouthCollider->enabled());
    // Off and on again, as around a pause. The body's collider must come back while the mouth's
    // stays off, so switching on has to look at the state the character is in.
    lumsa.EnableCollider(false);
    lumsa.EnableCollider(true);
    EXPECT_FALSE(lumsa.mouthCollider->enabled()) << "a pause's end must not open the sleeper's mouth";
    EXPECT_TRUE(lumsa.thisCollider->enabled());

    // Lifted straight out of the bed, so the mouth goes from one reason for being closed to the
    // other without opening in between.
    DragCharacterTo("Lumsa", {-8, -1});
    EXPECT_FALSE(lumsa.mouthCollider->enabled()) << "closed while dragged";
    lumsa.EnableCollider(true);
    EXPECT_FALSE(lumsa.mouthCollider->enabled());
    // Let go standing at its old place, neither in bed nor in the hand, it has its mouth open
    // again at once.
    Release({-8, -1});
    EXPECT_TRUE(lumsa.mouthCollider->enabled());
}

}  // namespace
