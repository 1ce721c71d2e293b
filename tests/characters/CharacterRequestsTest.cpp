// What a character does when the props around it ask: bathing with and without the shower,
// leaving the microphone, and a tool's own clips, which hold the drag previews while it works.
#include <gtest/gtest.h>

#include "characters/CharacterSounds.h"
#include "characters/Tuftkin.h"
#include "core/objects/TuftkinHotSpot.h"
#include "objects/Bath.h"
#include "platform/anim/SkeletonPlayer.h"
#include "tests/characters/CharacterFixture.h"

namespace {

using Pose = WorldManager::CharacterInteractionTypes;
using Direction = WorldManager::InteractionDirections;

class CharacterRequestsTest : public test::CharacterFixture {
protected:
    void SetUp() override {
        CharacterFixture::SetUp();
        LoadWorld({.meadow = test::CharacterObject("Lumsa", -8, -1.2f) + "," +
                             test::HandProp("Teddy", -9, -1.6f, "hold", "toy") + "," +
                             test::HandProp("Book", -9, -1.6f, "read", "book", "tovrin")});
    }
    Tuftkin& Lumsa() { return Character("Lumsa"); }
};

TEST_F(CharacterRequestsTest, PutInTheBathTheCharacterBathesAndShowersWhenTheShowerRuns) {
    DropCharacterAt("Lumsa", {-6.5f, 3.6f});
    ASSERT_EQ(Get<TuftkinHotSpot>("TubPlace").occupiedBy.Get(), &Lumsa());
    EXPECT_EQ(Get<Bath>("Tub").showeringTuftkin.Get(), &Lumsa());
    EXPECT_EQ(Lumsa().characterInteraction, Pose::bath);
    EXPECT_EQ(Clip("Lumsa"), "bath_front") << "the shower is off";
    EXPECT_EQ(Sounding("pickUp_Lumsa", "Lumsa"), 1);

    Lumsa().Bath(true);
    EXPECT_EQ(Clip("Lumsa"), "bath_front_shower");
    Lumsa().Bath(false);
    EXPECT_EQ(Clip("Lumsa"), "bath_front");

    // Taken out, the bath has nobody in it.
    DropCharacterAt("Lumsa", {-8.5f, -1.5f});
    EXPECT_EQ(Get<Bath>("Tub").showeringTuftkin.Get(), nullptr);
}

TEST_F(CharacterRequestsTest, InTheBathWhatTheCharacterHoldsShowsUnderTheShowerToo) {
    GiveProp("Lumsa", "Teddy");
    DropCharacterAt("Lumsa", {-6.5f, 3.6f});
    EXPECT_EQ(Clip("Lumsa"), "bath_front_object");
    Lumsa().Bath(true);
    EXPECT_EQ(Clip("Lumsa"), "bath_front_object_shower");
}

TEST_F(CharacterRequestsTest, LeavingTheMicrophoneTheSingerStandsFrontAndStopsSinging) {
    DropCharacterAt("Lumsa", {-3, 1});
    ASSERT_EQ(Lumsa().characterInteraction, Pose::sing);
    ASSERT_EQ(Sounding("singMic_TuftkinLumsa", "Lumsa"), 1);

    Lumsa().RemoveFromMicrophone();
    EXPECT_EQ(Lumsa().characterInteraction, Pose::stand);
    EXPECT_EQ(Lumsa().interactionDirection, Direction::front);
    EXPECT_EQ(Clip("Lumsa"), "stand_front");
    EXPECT_FALSE(Get<CharacterSounds>("TuftkinLumsa").isSingingOnMic);
    StepSeconds(0.7);
    EXPECT_EQ(Sounding("singMic_TuftkinLumsa", "Lumsa"), 0);
}

TEST_F(CharacterRequestsTest, LeavingTheMicrophoneWithABookShowsTheBookAndReadsIt) {
    GiveProp("Lumsa", "Book");
    DropCharacterAt("Lumsa", {-3, 1});
    ASSERT_EQ(Lumsa().characterInteraction, Pose::sing);

    Lumsa().RemoveFromMicrophone();
    EXPECT_EQ(Clip("Lumsa"), "stand_front_book_tovrin");
    EXPECT_EQ(Sounding("book_Lumsa", "Lumsa"), 1);
}

// A watering can held by a dragged character works over a seed hole: its working clip plays and
// the previews wait, so the character neither sits on the chair below nor previews it.
TEST_F(CharacterRequestsTest, AToolAtWorkShowsItsClipAndHoldsThePreviews) {
    DragCharacterTo("Lumsa", {-3.5f, -0.5f});
    Lumsa().ChangeToolAnimation("stand_profile_watercan", true, true);
    EXPECT_EQ(Clip("Lumsa"), "stand_profile_watercan");
    EXPECT_TRUE(Get<engine::SkeletonPlayer>("TuftkinLumsa").loop());
    EXPECT_TRUE(Lumsa().isWorkingOnSoil);

    MoveTo({-7, 1});
    EXPECT_EQ(Clip("Lumsa"), "stand_profile_watercan") << "no preview of the chair";
    EXPECT_EQ(Lumsa().currentHotSpotInReach.Get(), nullptr);

    Lumsa().ChangeToolAnimation("stand_front_watercan", false, false);
    EXPECT_FALSE(Get<engine::SkeletonPlayer>("TuftkinLumsa").loop());
    EXPECT_FALSE(Lumsa().isWorkingOnSoil);
    MoveTo({-7.1f, 1.1f});
    EXPECT_EQ(Clip("Lumsa"), "sit_front") << "the previews are back";
    Release({-7.1f, 1.1f});
    EXPECT_EQ(Lumsa().characterInteraction, Pose::sit);
}

}  // namespace
