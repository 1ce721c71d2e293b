// The clips a character composes while it is dragged and when its state changes: what it holds,
// the places it passes, and the names it must never set twice.
#include <gtest/gtest.h>

#include "characters/CharacterAnimation.h"
#include "characters/CharacterSounds.h"
#include "characters/Tuftkin.h"
#include "core/objects/MovableObject.h"
#include "core/objects/TuftkinHotSpot.h"
#include "core/world/WorldManagerNames.h"
#include "platform/anim/SkeletonPlayer.h"
#include "platform/log/Log.h"
#include "tests/characters/CharacterFixture.h"

namespace {

using Pose = WorldManager::CharacterInteractionTypes;

// Lumsa stands at x -8 and the four props wait together at x -9. A test hands one over by name
// with GiveProp, so their shared position does not matter to it.
class CharacterClipTest : public test::CharacterFixture {
protected:
    void SetUp() override {
        CharacterFixture::SetUp();
        LoadWorld({.meadow = test::CharacterObject("Lumsa", -8, -1.2f) + "," +
                             test::HandProp("MidlaBook", -9, -1.6f, "read", "book", "midla") + "," +
                             test::HandProp("DolvikBook", -9, -1.6f, "read", "book", "dolvik") + "," +
                             test::HandProp("Mask", -9, -1.6f, "hold", "mask") + "," +
                             test::HandProp("Teddy", -9, -1.6f, "hold", "toy")});
    }
    CharacterAnimation& Animation() { return Get<CharacterAnimation>("TuftkinLumsa"); }
    // The sign is the facing: the swimming test below reads -1 after a move to the left and 1
    // after a move to the right.
    float Mirror() { return Character("Lumsa").transform().localScale().x; }
    // Accepts the name followed by a number from 1 to `variants`, compared whole. With
    // "stand_front_mask" and 3, "stand_front_mask2" passes, while the bare name and
    // "stand_front_mask4" fail.
    bool ClipIsOneOf(const std::string& name, int variants) {
        const std::string clip = Clip("Lumsa");
        for (int n = 1; n <= variants; ++n)
            if (clip == name + std::to_string(n)) return true;
        return false;
    }
};

// The clip's own time is the witness here: setting the same clip again would restart it, which its
// name alone could not show.
TEST_F(CharacterClipTest, PreviewsOverOneChairSetTheClipOnce) {
    DragCharacterTo("Lumsa", {-7, 1});
    EXPECT_EQ(Clip("Lumsa"), "sit_front");
    Step(5);
    const float playedFor = Get<engine::SkeletonPlayer>("TuftkinLumsa").clipTime();
    // A time still at zero could not tell a clip that ran on from one that was restarted, so the
    // test stops here in that case.
    ASSERT_GT(playedFor, 0);
    // Both moves stay within 0.2 of the first point, so the same chair remains under the finger.
    MoveTo({-6.8f, 1.1f});
    MoveTo({-7.1f, 0.9f});
    EXPECT_GT(Get<engine::SkeletonPlayer>("TuftkinLumsa").clipTime(), playedFor) << "never set again, so never restarted";
    EXPECT_EQ(Animation().previousAnimationName, "sit_front");
    Release({-7.1f, 0.9f});
}

// The clip name is built from the pose, then the prop's item, then its owner: over the bed
// "lie_dragover" with "book" and "midla" gives "lie_dragover_book_midla".
TEST_F(CharacterClipTest, ABookShowsItsOwnerInTheClipAndReadsWithTheOwnersVoice) {
    GiveProp("Lumsa", "MidlaBook");
    DragCharacterTo("Lumsa", {-5, 1});
    EXPECT_EQ(Clip("Lumsa"), "lie_dragover_book_midla");
    EXPECT_EQ(Sounding("book_Lumsa", "Lumsa"), 1);
    MoveTo({-8.5f, 3});
    EXPECT_EQ(Clip("Lumsa"), "stand_front_book_midla");
    Release({-8.5f, 3});
    // Let go at height 3 with no place under it, the character gets time to come down before its
    // hands are emptied.
    StepSeconds(1.5);
    // The hands must be free before the second book is given, so a failed removal ends the test
    // instead of confusing the checks after it.
    ASSERT_TRUE(Character("Lumsa").RemoveObject());

    GiveProp("Lumsa", "DolvikBook");
    DragCharacterTo("Lumsa", {-7, 1});
    EXPECT_EQ(Clip("Lumsa"), "sit_front_book_dolvik");
    EXPECT_EQ(Sounding("sing_Lumsa", "Lumsa"), 1) << "Dolvik's books are sung";
    Release({-7, 1});
}

TEST_F(CharacterClipTest, AMaskWornStandingFrontOutsideHasThreeClipsAndItsSound) {
    GiveProp("Lumsa", "Mask");
    // Let go above the ground, it lands standing.
    DropCharacterAt("Lumsa", {-8.5f, -1});
    // Stops at the first frame on the ground, so the clip and the sound are read while the landing
    // is fresh. The limit of 30 frames keeps a character that does not land from hanging the test.
    for (int frame = 0; frame < 30 && Character("Lumsa").IsAboveGround(); ++frame) Step();
    EXPECT_TRUE(ClipIsOneOf("stand_front_mask", 3)) << Clip("Lumsa");
    EXPECT_EQ(Sounding("giveMask_Lumsa", "Lumsa"), 1);
    // Lets the first mask sound run out. Otherwise it would still be counted after the drop inside
    // the house, where none is expected.
    StepSeconds(1);

    DropCharacterAt("Lumsa", {-2, 3.6f});
    EXPECT_TRUE(ClipIsOneOf("stand_front_mask", 3)) << Clip("Lumsa");
    EXPECT_EQ(Sounding("giveMask_Lumsa"), 0) << "inside the mask shows without its sound";

    DropCharacterAt("Lumsa", {-7, 1});
    // Seated there is a single mask clip, so the name is compared whole, without a variant number.
    EXPECT_EQ(Clip("Lumsa"), "sit_front_mask");
}

// The turn is only in the transform: the scale goes to -1 while the stored orientation stays
// straight. Letting go there does not take the place either.
TEST_F(CharacterClipTest, OverATelescopeFullHandsShowNothingNewButTheCharacterTurnsToIt) {
    GiveProp("Lumsa", "Teddy");
    DragCharacterTo("Lumsa", {-3.5f, -0.5f});
    const std::string before = Clip("Lumsa");
    EXPECT_EQ(before, "stand_front_object");
    MoveTo({-1, 1});
    EXPECT_EQ(Clip("Lumsa"), before);
    EXPECT_EQ(Mirror(), -1);
    EXPECT_EQ(Character("Lumsa").interactionOrientation, WorldManager::InteractionOrientations::straight);
    Release({-1, 1});
    EXPECT_FALSE(Get<TuftkinHotSpot>("Telescope").isBeingOccupied) << "a telescope needs empty hands";
}

// One chair plays every kind of place, by having its pose rewritten before each drag. The expected
// clip is the enumerator's name with no direction after it, such as "dance" and not "dance_front".
TEST_F(CharacterClipTest, OverAFreePlaceOfABarePoseTheClipIsThePoseAlone) {
    TuftkinHotSpot& chair = Get<TuftkinHotSpot>("Chair");
    for (const Pose pose : {Pose::stand, Pose::dance, Pose::swim, Pose::dabble, Pose::walk}) {
        chair.characterInteraction = pose;
        DragCharacterTo("Lumsa", {-7, 1});
        EXPECT_EQ(Clip("Lumsa"), engine::EnumString(pose));
        // Letting go away from the chair leaves it free for the next pose; an occupied chair would
        // not give the preview.
        Release({-8.5f, -1.2f});
        StepSeconds(0.5);
    }
}

TEST_F(CharacterClipTest, OverTheWaterTheFirstEventShowsNothingAndMovesMirrorTheSwimmer) {
    DragCharacterTo("Lumsa", {-3.5f, -0.5f});
    MoveTo({8, -2.2f});
    EXPECT_EQ(Clip("Lumsa"), "stand_front") << "the first event over water only takes the finger's place";
    // Facing comes from the sideways difference between two events: 8 to 7.8 is a move left, so
    // the scale becomes -1. The later move from 7.8 to 8.3 turns it back to 1.
    MoveTo({7.8f, -2.2f});
    EXPECT_EQ(Clip("Lumsa"), "swim_profile");
    EXPECT_EQ(Mirror(), -1);
    EXPECT_EQ(Character("Lumsa").interactionOrientation, WorldManager::InteractionOrientations::left);
    MoveTo({7.8f, -2.4f});
    EXPECT_EQ(Mirror(), -1) << "no sideways move, no turn";
    MoveTo({8.3f, -2.4f});
    EXPECT_EQ(Mirror(), 1);
    Release({8.3f, -2.4f});
}

TEST_F(CharacterClipTest, ANameTheSkeletonLacksWarnsOnceAndKeepsThePose) {
    Animation().ShowAnimation("stand_sideways", true, 1);
    // The second, identical call is what the count of one below is about: the warning belongs to
    // the missing name, not to each request.
    Animation().ShowAnimation("stand_sideways", true, 1);
    EXPECT_EQ(Clip("Lumsa"), "stand_front");
    EXPECT_EQ(engine::Log::Count("has no clip \"stand_sideways\""), 1);
    engine::Log::Clear();
}

// Goes through three failures, told apart by their log texts: changing direction while the held
// object has no interaction, asking for a clip name for such an object, and changing direction
// with no held object at all.
TEST_F(CharacterClipTest, AHeldObjectWithoutItsInteractionIsReportedAndChangesNoClip) {
    GiveProp("Lumsa", "Teddy");
    MovableObject& teddy = Movable("Teddy");
    teddy.scriptObjectInteraction = nullptr;
    Tuftkin& lumsa = Character("Lumsa");
    const std::string holding = Clip("Lumsa");
    ASSERT_EQ(holding, "stand_front_object");

    lumsa.ChangeDirection(WorldManager::InteractionDirections::threeqrt);
    EXPECT_EQ(Clip("Lumsa"), holding);
    EXPECT_TRUE(engine::Log::Contains("Error finsing holded object interaction script"));
    // Asked directly, the lookup answers with an empty name. ChangeDirection above met the same
    // gap and left the clip as it was.
    EXPECT_EQ(Animation().GetAnimationNameWithObject("stand_front", &teddy), "");
    EXPECT_TRUE(engine::Log::Contains("Error with finding holded object interaction script"));

    lumsa.currentObjectBeingHeld = nullptr;
    lumsa.ChangeDirection(WorldManager::InteractionDirections::front);
    EXPECT_TRUE(engine::Log::Contains("Error finding holded object"));
    EXPECT_EQ(Clip("Lumsa"), holding);
}

}  // namespace
