// The fixtures of the real world: the lake's fish swimming to and fro, the garden's pinwheel and
// its whirr, the lake's frog, and Nerith's bedside lamp.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/objects/ActiveAnimationObject.h"
#include "core/objects/AnimatedObject.h"
#include "core/objects/Fish.h"
#include "core/objects/MovableObject.h"
#include "core/world/HouseFacade.h"
#include "core/world/House.h"
#include "core/world/WorldManagerNames.h"
#include "objects/lamps/LampThingSwitch.h"
#include "platform/anim/Animator.h"
#include "platform/app/Engine.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/support/RealWorldFixture.h"

namespace {

using Scene = WorldManager::SceneNames;

class RealWorldFixturesTest : public test::RealWorldFixture {
protected:
    engine::Vector2 At(const engine::Component& component) { return component.transform().position().XY(); }
    // Finds a sound by the name of its source's object. Sources that have stopped are passed over,
    // so null means that nothing of that name is playing; with several playing, the first found is
    // returned.
    engine::AudioSource* Source(const std::string& eventName) {
        for (engine::AudioSource* source : engine().FindObjectsOfType<engine::AudioSource>(true))
            if (source->object().name() == eventName && source->isPlaying()) return source;
        return nullptr;
    }
    // Unlike Source, this tells one playing sound from two that overlap.
    int Playing(const std::string& eventName) {
        int count = 0;
        for (engine::AudioSource* source : engine().FindObjectsOfType<engine::AudioSource>(true))
            count += source->object().name() == eventName && source->isPlaying();
        return count;
    }
};

TEST_F(RealWorldFixturesTest, AClosedHousesBedsideLampTakesNoTapAndOpenATapLightsItOnItsLayer) {
    LoadWorld();
    LookAt(Scene::NerithHouse);
    LampThingSwitch& lampSwitch = Get<LampThingSwitch>("NerithBedsideLampSwitch");
    Tap(At(lampSwitch));
    EXPECT_FALSE(lampSwitch.isTurnedOn) << "behind the closed facade";

    OpenHouse(Scene::NerithHouse);
    // Long enough for the facade to fade away after the door opens.
    StepSeconds(0.6);
    Tap(At(lampSwitch));
    EXPECT_TRUE(lampSwitch.isTurnedOn);
    // The switch's flag changes with the tap, but its animator is read a frame later.
    Step();
    EXPECT_TRUE(lampSwitch.thisAnimator->IsInState("On"));
    EXPECT_EQ(Get<engine::SpriteRenderer>("NerithBedsideLampSwitch").sortingLayerName, "HouseMiddle");
    Tap(At(lampSwitch));
    Step();
    EXPECT_TRUE(lampSwitch.thisAnimator->IsInState("Off"));
}

TEST_F(RealWorldFixturesTest, ABedsideLampCarriedOutOfItsHouseIsTappedThereAfterTheHouseClosesAndInTheNextRun) {
    LoadWorld();
    OpenHouse(Scene::NerithHouse);
    LookAt(Scene::NerithHouse);
    StepSeconds(0.6);
    // Six units right of the house's middle is still within the same part, which reaches 9.6 to
    // each side.
    const engine::Vector2 outside{Part(Scene::NerithHouse).position().x + 6, -3};
    DragTo(Get<MovableObject>("NerithBedsideLamp"), Scene::NerithHouse, outside);
    // Time for the dropped lamp to come to rest before the house closes.
    StepSeconds(1);
    HouseOf(Scene::NerithHouse).scriptHouseFacade->DoorClosed();
    StepSeconds(0.6);
    Tap(At(Get<LampThingSwitch>("NerithBedsideLampSwitch")));
    EXPECT_TRUE(Get<LampThingSwitch>("NerithBedsideLampSwitch").isTurnedOn) << "outside, the closed house leaves it be";

    PauseAndReloadWorld();
    LookAt(Scene::NerithHouse);
    // Looked up again, since references taken before the reload belong to the world that was torn
    // down.
    LampThingSwitch& again = Get<LampThingSwitch>("NerithBedsideLampSwitch");
    // The lamp must have come back where it was dropped; otherwise the tap below would try a lamp
    // in some other place.
    ASSERT_NEAR(At(again).x, outside.x, 0.5f);
    Tap(At(again));
    // A tap toggles the lamp, so being lit after a single tap also proves that it started off.
    EXPECT_TRUE(again.isTurnedOn) << "a new run starts it off, and a tap lights it";
}

TEST_F(RealWorldFixturesTest, TheLakesFishSwimsToAndFroOverTheWaterTurningAtEachEnd) {
    LoadWorld();
    const engine::Transform& fish = engine().FindObject("LakeFish")->transform();
    // The way is read from LakeFish and the turns from the animator on FishBody, which are two
    // objects.
    const engine::Animator& body = *Get<Fish>("FishBody").GetComponent<engine::Animator>();
    float least = fish.localPosition().x, most = least;
    int turnsRight = 0, turnsLeft = 0;
    std::string was = body.currentStateName();
    // Twice its way there and back, and the turns.
    for (int frame = 0; frame < 30 * 20; ++frame) {
        Step();
        const float x = fish.localPosition().x;
        least = std::min(least, x), most = std::max(most, x);
        const std::string now = body.currentStateName();
        // Only a change of state counts, so a turn lasting many frames is one turn. The comma
        // keeps both sums under the if.
        if (now != was) turnsRight += now == "TurnRight", turnsLeft += now == "TurnLeft";
        was = now;
    }
    // It turns once past an end, by at most a frame's swim.
    EXPECT_GT(least, 16 - 0.05f);
    // The bounds work in pairs: below 16 shows that the fish reached the end, above 15.95 that it
    // turned there without overshooting. The other end, at 20, is held the same way.
    EXPECT_LT(least, 16.0f);
    EXPECT_LT(most, 20 + 0.05f);
    EXPECT_GT(most, 20.0f);
    EXPECT_GE(turnsRight, 2);
    EXPECT_GE(turnsLeft, 2);
}

TEST_F(RealWorldFixturesTest, ThePinwheelWhirrsForThreeOfItsClipsAndTheNextTapFadesTheWhirrAndStopsTheBlades) {
    LoadWorld();
    LookAt(Scene::Garden);
    AnimatedObject& pinwheel = Get<AnimatedObject>("GardenPinwheel");
    // The tap goes 0.3 above the pinwheel's own position, where the blades are.
    const engine::Vector2 blades = At(pinwheel) + engine::Vector2{0, 0.3f};
    Tap(blades);
    Step();
    EXPECT_TRUE(pinwheel.thisAnimator->IsInState("Spin"));
    engine::AudioSource* whirr = Source("pinwheel");
    ASSERT_NE(whirr, nullptr);
    EXPECT_TRUE(whirr->loop);
    // Taken from the clip itself, so the timing below holds whatever the clip's length.
    const double clip = whirr->clip->length();
    // The two waits bracket the end of the sound by 0.15 s each way: for a clip of 2 s, still
    // playing at 5.85 s and silent at 6.15 s.
    StepSeconds(3 * clip - 0.15);
    EXPECT_TRUE(whirr->isPlaying()) << "looped";
    StepSeconds(0.3);
    EXPECT_EQ(Playing("pinwheel"), 0) << "three clip lengths";
    EXPECT_TRUE(pinwheel.thisAnimator->IsInState("Spin")) << "the blades spin on";
    // The sound is already over here, so this tap has only the blades to stop.
    Tap(blades);
    Step();
    EXPECT_TRUE(pinwheel.thisAnimator->IsInState("Idle"));

    Tap(blades);
    StepSeconds(clip / 2);
    // Fetched anew, since the first source has stopped and the new whirr may play on another one.
    whirr = Source("pinwheel");
    ASSERT_NE(whirr, nullptr);
    const float loud = whirr->volume;
    Tap(blades);
    // Short enough to catch the fade on its way, while the source still has a volume to compare.
    StepSeconds(0.1);
    EXPECT_LT(whirr->volume, loud) << "fading";
    StepSeconds(3 * clip);
    EXPECT_EQ(Playing("pinwheel"), 0);
    EXPECT_TRUE(pinwheel.thisAnimator->IsInState("Idle"));
}

TEST_F(RealWorldFixturesTest, TheFrogHopsOnceCroakingAndATapDuringTheHopDoesNothing) {
    LoadWorld();
    LookAt(Scene::Lake);
    ActiveAnimationObject& frog = Get<ActiveAnimationObject>("LakeFrog");
    Tap(At(frog));
    Step();
    EXPECT_TRUE(frog.AnimatorIsPlaying("Hop"));
    EXPECT_EQ(Playing("frogCroak"), 1);
    StepSeconds(0.5);
    // The hop's progress before the second tap; a hop started afresh would fall back towards 0 and
    // fail the comparison below.
    const float hopped = frog.thisAnimator->normalizedTime();
    Tap(At(frog));
    EXPECT_GT(frog.thisAnimator->normalizedTime(), hopped) << "the same hop goes on";
    StepSeconds(1);
    EXPECT_TRUE(frog.thisAnimator->IsInState("Idle")) << "one hop, then it sits";
}

}  // namespace
