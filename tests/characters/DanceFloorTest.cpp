// The stage as a dance floor: every character in its registry dances while a tune plays, one that
// arrives there during a tune starts at once, and all stand again when the music stops.
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "characters/CharacterSounds.h"
#include "characters/Tuftkin.h"
#include "core/objects/MovableObject.h"
#include "core/world/DraggablesManager.h"
#include "core/world/Stage.h"
#include "platform/anim/SkeletonPlayer.h"
#include "tests/characters/CharacterFixture.h"

namespace {

using Pose = WorldManager::CharacterInteractionTypes;
using State = MusicBox::State;
using Location = WorldManager::Locations;

// The finger that puts a dropped character's feet on the podium's floor, clear of its two places.
constexpr engine::Vector2 kOnThePodium{7, 1.35f};

// The tests drive the stage directly through MusicChanged and judge a character by its interaction
// together with its clip, as the two could disagree. Some put her on the podium before the music
// starts, others drop her there while a tune plays, and the outcome depends on that order: a
// singer already there is made to dance, while one dropped on the microphone during a tune sings.
class DanceFloorTest : public test::CharacterFixture {
protected:
    Stage& Podium() { return Get<Stage>("Podium"); }
    // Accepts dance_front followed by one digit from 1 to 4: 11 characters plus one make 12, so
    // dance_front3 passes and dance_front_hammer does not. The length is tested before back(),
    // which must not be called on an empty string.
    bool IsDancing(const std::string& character) {
        const std::string clip = Clip(character);
        return Character(character).characterInteraction == Pose::dance && clip.size() == 12 &&
               clip.rfind("dance_front", 0) == 0 && clip.back() >= '1' && clip.back() <= '4';
    }
    // Holds for empty hands only, since a held prop adds its name to the clip, as in
    // stand_front_hammer.
    bool IsStanding(const std::string& character) {
        return Character(character).characterInteraction == Pose::stand && Clip(character) == "stand_front";
    }
};

struct FloorCase {
    // Used both for the test's name and by PrintTo for the failure text.
    const char* what;
    // Lumsa starts on the podium's floor, or in the meadow; then she may be seated or sing there.
    bool onThePodium;
    // A null pointer means no drop before the music, so the character stays where the scene has
    // her.
    const char* placeFirst;  // a place on the podium, or none
    Pose poseBeforeMusic;
    bool dancesToTheTunes;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FloorCase; without it a failing row would be printed as raw bytes.
void PrintTo(const FloorCase& c, std::ostream* out) { *out << c.what; }

class DanceFloorTableTest : public DanceFloorTest, public ::testing::WithParamInterface<FloorCase> {};

// All rows go through the same sequence: Off, Tune1, Tune3, Off. A character in another registry
// must keep her clip throughout, while one on the stage dances through both tunes and ends
// standing, even if she was seated or singing before.
TEST_P(DanceFloorTableTest, OffATuneTuneToTuneAndOffAgain) {
    const FloorCase& c = GetParam();
    const std::string lumsa = test::CharacterObject("Lumsa", c.onThePodium ? 6.8f : -8, c.onThePodium ? 1.55f : -1.2f,
                                                    "Playground", c.onThePodium ? "Stage/Podium/Registry" : "Stage/Meadow/Registry");
    // Lumsa is placed in just one of the two lists, and the drum exists only when she starts on
    // the podium.
    LoadWorld({.meadow = c.onThePodium ? "" : lumsa,
               .podium = c.onThePodium ? lumsa + "," + test::HandProp("Drum", 7.8f, 1.15f, "hold", "toy", "unknown",
                                                                      "MovableObject", "Stage/Podium/Registry")
                                       : ""});
    if (c.placeFirst) DropCharacterAt("Lumsa", Get<engine::Transform>(c.placeFirst).position().XY());
    Tuftkin& dancer = Character("Lumsa");
    ASSERT_EQ(dancer.characterInteraction, c.poseBeforeMusic);
    // Remembered to show that the first Off changes nothing, and again for the row that must not
    // react at all.
    const std::string clipBefore = Clip("Lumsa");

    // An Off with no tune before it must not make a seated or singing character stand up; the Off
    // after the tunes does end in standing.
    Podium().MusicChanged(State::Off);
    EXPECT_EQ(dancer.characterInteraction, c.poseBeforeMusic) << "the box starting silent changes nothing";
    EXPECT_EQ(Clip("Lumsa"), clipBefore);

    Podium().MusicChanged(State::Tune1);
    EXPECT_EQ(Podium().currentMusicState, State::Tune1);
    EXPECT_EQ(IsDancing("Lumsa"), c.dancesToTheTunes) << Clip("Lumsa");
    if (!c.dancesToTheTunes) {
        EXPECT_EQ(Clip("Lumsa"), clipBefore);
    }

    // Goes from tune to tune without an Off between, so the dancing must survive the change. Which
    // of the four clips plays is left open.
    Podium().MusicChanged(State::Tune3);
    EXPECT_EQ(IsDancing("Lumsa"), c.dancesToTheTunes) << "told to dance again";

    Podium().MusicChanged(State::Off);
    EXPECT_EQ(Podium().currentMusicState, State::Off);
    if (c.dancesToTheTunes) {
        EXPECT_TRUE(IsStanding("Lumsa")) << Clip("Lumsa");
    } else {
        EXPECT_EQ(Clip("Lumsa"), clipBefore);
    }
    // Of the rows only the first qualifies: the meadow row has no drum, and the other two put
    // Lumsa on a place first.
    if (c.onThePodium && !c.placeFirst) {
        const MovableObject& drum = Movable("Drum");
        EXPECT_EQ(drum.transform().parent(), &Registry(Location::Stage).transform()) << "a prop does not dance";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Stage, DanceFloorTableTest,
    ::testing::Values(FloorCase{"StandingOnTheFloorBesideAProp", true, nullptr, Pose::stand, true},
                      FloorCase{"InAnotherRegistry", false, nullptr, Pose::stand, false},
                      FloorCase{"SeatedOnTheStage", true, "PodiumSeat", Pose::sit, true},
                      FloorCase{"SingingOnTheStage", true, "PodiumMic", Pose::sing, true}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(DanceFloorTest, ACharacterDroppedOnTheFloorDancesOnlyWhileATunePlays) {
    LoadWorld({.meadow = test::CharacterObject("Lumsa", -8, -1.2f)});
    DropCharacterAt("Lumsa", kOnThePodium);
    ASSERT_EQ(Character("Lumsa").scriptDraggablesManager.Get(), &Registry(Location::Stage));
    EXPECT_TRUE(IsStanding("Lumsa")) << "with the music off she stands";

    // Lumsa is on the stage when the tune starts; she is then taken to the meadow and back while
    // it plays, to compare both floors during the same tune.
    Podium().MusicChanged(State::Tune2);
    DropCharacterAt("Lumsa", {-8.5f, -1.5f});
    EXPECT_EQ(Character("Lumsa").characterInteraction, Pose::stand) << "off the stage, no dancing";
    DropCharacterAt("Lumsa", kOnThePodium);
    EXPECT_TRUE(IsDancing("Lumsa")) << Clip("Lumsa");
    EXPECT_FALSE(Get<engine::SkeletonPlayer>("TuftkinLumsa").clipName().empty());

    Podium().MusicChanged(State::Off);
    EXPECT_TRUE(IsStanding("Lumsa"));
}

TEST_F(DanceFloorTest, ACharacterDroppedOnTheSingPlaceDuringATuneEndsSinging) {
    LoadWorld({.meadow = test::CharacterObject("Lumsa", -8, -1.2f)});
    // The music starts before the drop. In the table's singing row it is the other way round, and
    // there the tune turns the singer into a dancer.
    Podium().MusicChanged(State::Tune1);

    DropCharacterAt("Lumsa", Get<engine::Transform>("PodiumMic").position().XY());

    EXPECT_EQ(Character("Lumsa").characterInteraction, Pose::sing);
    EXPECT_EQ(Clip("Lumsa"), "sing_front");
    EXPECT_TRUE(Get<CharacterSounds>("TuftkinLumsa").isSingingOnMic);
}

TEST_F(DanceFloorTest, ADancerRefusesPropsUntilTheMusicStops) {
    LoadWorld({.meadow = test::HandProp("Teddy", -9, -1.6f, "hold", "toy"),
               .podium = test::CharacterObject("Lumsa", 6.8f, 1.55f, "Playground", "Stage/Podium/Registry")});
    Tuftkin& lumsa = Character("Lumsa");
    MovableObject& teddy = Movable("Teddy");
    lumsa.PlaceObjectInHands(*teddy.scriptObjectInteraction);
    Podium().MusicChanged(State::Tune1);
    // The same call with the same arguments succeeds after the Off below, so the music is the only
    // difference between refusal and acceptance.
    EXPECT_FALSE(lumsa.HoldObject(teddy, false));

    Podium().MusicChanged(State::Off);
    EXPECT_TRUE(lumsa.HoldObject(teddy, false));
    EXPECT_EQ(Clip("Lumsa"), "stand_front_object");
}

TEST_F(DanceFloorTest, AHeldToolDancesAlong) {
    LoadWorld({.meadow = test::HandProp("Hammer", -9, -1.6f, "work", "hammer"),
               .podium = test::CharacterObject("Lumsa", 6.8f, 1.55f, "Playground", "Stage/Podium/Registry")});
    GiveProp("Lumsa", "Hammer");
    Podium().MusicChanged(State::Tune1);
    // Compared directly because IsDancing accepts only the numbered clips; with a tool in hand the
    // tool's name stands in place of the number.
    EXPECT_EQ(Clip("Lumsa"), "dance_front_hammer");
    Podium().MusicChanged(State::Off);
    EXPECT_EQ(Clip("Lumsa"), "stand_front_hammer");
}

// The stage listens only while enabled; its events are static and outlive it.
TEST_F(DanceFloorTest, TheStageLeavesTheWorldsAreaEventWhenDisabled) {
    LoadWorld({.meadow = test::CharacterObject("Lumsa", -8, -1.2f)});
    // Other objects may listen as well, so the checks are relative to this count and not to a
    // fixed number.
    const std::size_t listening = WorldManager::addedObjectToArea.count();
    Podium().SetEnabled(false);
    EXPECT_EQ(WorldManager::addedObjectToArea.count(), listening - 1);
    Podium().SetEnabled(true);
    // Exactly the old count: one more would mean that enabling had subscribed the stage twice.
    EXPECT_EQ(WorldManager::addedObjectToArea.count(), listening);
}

}  // namespace
