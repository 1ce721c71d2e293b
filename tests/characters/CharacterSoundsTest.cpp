// What a character sounds with what it holds: instruments of the world and crafted ones, tools,
// and singing at a microphone, which silences its instrument for the song.
#include <memory>

#include <gtest/gtest.h>

#include "characters/CharacterAnimation.h"
#include "characters/CharacterSounds.h"
#include "characters/Tuftkin.h"
#include "core/objects/TuftkinHotSpot.h"
#include "crafting/store/CraftInfo.h"
#include "objects/crafts/Instrument.h"
#include "tests/characters/CharacterFixture.h"

namespace {

using Direction = WorldManager::InteractionDirections;
using Pose = WorldManager::CharacterInteractionTypes;

// Two characters and a set of hand props share one world. A test gives a prop with GiveProp,
// brings the character into a pose by a drop or a drag, and then asks by event name, often also by
// character, what is sounding. Sounds fade instead of stopping at once, so most checks for silence
// come after 0.7 seconds of steps.
class CharacterSoundsTest : public test::CharacterFixture {
protected:
    void SetUp() override {
        CharacterFixture::SetUp();
        // The two horns carry an Instrument component, which Record looks up; the guitar and the
        // tools are built without one, so Record is meant for the horns.
        LoadWorld({.meadow = test::CharacterObject("Lumsa", -8, -1.2f) + "," + test::CharacterObject("Tovrin", -6, -1.2f) +
                             "," + test::HandProp("Horn", -9, -1.6f, "play", "horns", "unknown", "Instrument") + "," +
                             test::HandProp("OtherHorn", -9, -1.6f, "play", "horns", "unknown", "Instrument") + "," +
                             test::HandProp("Guitar", -9, -1.6f, "play", "guitar") + "," +
                             test::HandProp("Hammer", -9, -1.6f, "work", "hammer") + "," +
                             test::HandProp("Spade", -9, -1.6f, "work", "spade")});
    }
    // Gives an instrument a craft record in which only the order is set. The tests call it before
    // the instrument is handed over, so that the order is known when playing starts.
    void Record(const std::string& instrument, WorldManager::SoundOrder order) {
        auto record = std::make_shared<InstrumentInfo>();
        record->order = order;
        Get<Instrument>(instrument).SetThisCraft(record);
    }
    CharacterSounds& Sounds(const std::string& character) { return Get<CharacterSounds>("Tuftkin" + character); }
};

TEST_F(CharacterSoundsTest, ACraftedInstrumentPlaysTheClipOfItsOrderOnceAndFadesFacingBack) {
    Record("Horn", WorldManager::SoundOrder::third);
    Record("OtherHorn", WorldManager::SoundOrder::first);
    GiveProp("Lumsa", "Horn");
    GiveProp("Tovrin", "OtherHorn");
    DropCharacterAt("Lumsa", {-8.5f, -1.5f});
    DropCharacterAt("Tovrin", {-3, -1.5f});
    EXPECT_EQ(Clip("Lumsa"), "stand_front_horns");
    // Orders count from one and clips from zero: third gives clip 2 for Lumsa and first gives clip
    // 0 for Tovrin.
    EXPECT_EQ(SoundingClips("play_horns"), (std::vector<int>{2, 0})) << "each player its own clip";
    EXPECT_EQ(Sounds("Lumsa").instrumentEventCurrentlyPlaying, "play_horns");

    Sounds("Lumsa").PlayInstrument(true);
    EXPECT_EQ(Sounding("play_horns", "Lumsa"), 1) << "asked again, it plays on";

    Character("Lumsa").ChangeDirection(Direction::back);
    // The argument is still true, so the fade comes from the character facing back and not from a
    // request to stop.
    Sounds("Lumsa").PlayInstrument(true);
    StepSeconds(0.7);
    EXPECT_EQ(Sounding("play_horns", "Lumsa"), 0);
    EXPECT_EQ(Sounding("play_horns", "Tovrin"), 1) << "the other player plays on";
    EXPECT_FALSE(Sounds("Lumsa").isPlayingInstrumentSound);
}

// Record is not called here. Clip 0 is also what an order of first would give, so the logged line
// is what tells the two cases apart.
TEST_F(CharacterSoundsTest, AnInstrumentWithoutAnInstrumentRecordPlaysItsFirstClip) {
    GiveProp("Lumsa", "Horn");
    DropCharacterAt("Lumsa", {-8.5f, -1.5f});
    EXPECT_EQ(SoundingClips("play_horns"), std::vector<int>{0});
    EXPECT_TRUE(engine::Log::Contains("Instrument without an instrument record: Horn"));
}

TEST_F(CharacterSoundsTest, SingingSilencesTheInstrumentAndLeavingTheMicrophoneBringsItBack) {
    GiveProp("Lumsa", "Guitar");
    DropCharacterAt("Lumsa", {-8.5f, -1.5f});
    ASSERT_EQ(Sounding("guitar_Lumsa", "Lumsa"), 1);

    // Dragged and not released: the song already starts while the character is held over the
    // microphone, and it must end again when the finger moves on.
    DragCharacterTo("Lumsa", {-3, 1});
    StepSeconds(0.7);
    EXPECT_EQ(Clip("Lumsa"), "sing_front_guitar");
    EXPECT_EQ(Sounding("singMic_TuftkinLumsa", "Lumsa"), 1);
    EXPECT_EQ(Sounding("guitar_Lumsa"), 0);
    // The name is cleared along with the sound, and the check after the song expects it to be set
    // again.
    EXPECT_TRUE(Sounds("Lumsa").instrumentEventCurrentlyPlaying.empty());

    MoveTo({-8.5f, -1.5f});
    StepSeconds(0.7);
    EXPECT_EQ(Sounding("singMic_TuftkinLumsa"), 0);
    EXPECT_EQ(Sounding("guitar_Lumsa", "Lumsa"), 1) << "played again after the song";
    EXPECT_EQ(Sounds("Lumsa").instrumentEventCurrentlyPlaying, "guitar_Lumsa");
    Release({-8.5f, -1.5f});
}

TEST_F(CharacterSoundsTest, LeavingTheMicrophoneEndsTheSongEvenWhenTheClipStaysTheSame) {
    Tuftkin& lumsa = Character("Lumsa");
    CharacterAnimation& animation = Get<CharacterAnimation>("TuftkinLumsa");
    Sounds("Lumsa").SingOnMicrophone(true);
    // Sets up the case by hand: the last clip shown is already the one for standing front, so
    // leaving the place brings no change of clip that could end the song.
    animation.previousAnimationName = "stand_front";

    animation.ExitingHotSpot(Get<TuftkinHotSpot>("SingPlace"));

    EXPECT_FALSE(Sounds("Lumsa").isSingingOnMic);
    EXPECT_EQ(lumsa.characterInteraction, Pose::stand);
    StepSeconds(0.7);
    EXPECT_EQ(Sounding("singMic_TuftkinLumsa"), 0);
}

TEST_F(CharacterSoundsTest, AToolSoundsExactlyWhileTheCharacterStandsFrontAndASpadeNever) {
    GiveProp("Lumsa", "Hammer");
    CharacterSounds& sounds = Sounds("Lumsa");
    // The argument switches between true and false while the character stands front with the
    // hammer; the sound must ignore that and start just once.
    sounds.WorkWithTool(true);
    sounds.WorkWithTool(false);
    sounds.WorkWithTool(true);
    EXPECT_EQ(Sounding("hammer", "Lumsa"), 1) << "started once, whatever the tool says";
    const float into = 0.3f;
    StepSeconds(into);
    sounds.WorkWithTool(false);
    Step();
    EXPECT_EQ(Sounding("hammer", "Lumsa"), 1) << "not restarted";

    Character("Lumsa").ChangeDirection(Direction::profile);
    // As with the instruments, the call still says true, and the profile direction alone has to
    // silence the tool.
    sounds.WorkWithTool(true);
    StepSeconds(0.7);
    EXPECT_EQ(Sounding("hammer"), 0);
    Character("Lumsa").ChangeDirection(Direction::front);
    sounds.WorkWithTool(true);
    EXPECT_EQ(Sounding("hammer", "Lumsa"), 1);
    // The hammer is taken away while its sound is running, which sets up the last check of this
    // test.
    ASSERT_TRUE(Character("Lumsa").RemoveObject());

    GiveProp("Lumsa", "Spade");
    // The spade stays silent even facing front with true passed, and this same call has to end the
    // hammer's sound left from before.
    sounds.WorkWithTool(true);
    StepSeconds(0.7);
    EXPECT_EQ(Sounding("spade"), 0);
    EXPECT_EQ(Sounding("hammer"), 0) << "the hammer that left the hands is quiet at the next tool's first call";
}

}  // namespace
