// The fixtures of the real world: the lake's fish swimming to and fro, the garden's pinwheel and
// its whirr, the lake's frog, and Nerith's bedside lamp.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/objects/AnimatedObject.h"
#include "core/objects/Fish.h"
#include "core/objects/MovableObject.h"
#include "core/world/HouseFacade.h"
#include "core/world/House.h"
#include "core/world/WorldManagerNames.h"
#include "objects/lamps/LampThingSwitch.h"
#include "platform/anim/Animator.h"
#include "platform/app/Engine.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/support/RealWorldFixture.h"

namespace {

using Scene = WorldManager::SceneNames;

class RealWorldFixturesTest : public test::RealWorldFixture {
protected:
    engine::Vector2 At(const engine::Component& component) { return component.transform().position().XY(); }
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
    StepSeconds(0.6);
    Tap(At(lampSwitch));
    EXPECT_TRUE(lampSwitch.isTurnedOn);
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
    const engine::Vector2 outside{Part(Scene::NerithHouse).position().x + 6, -3};
    DragTo(Get<MovableObject>("NerithBedsideLamp"), Scene::NerithHouse, outside);
    StepSeconds(1);
    HouseOf(Scene::NerithHouse).scriptHouseFacade->DoorClosed();
    StepSeconds(0.6);
    Tap(At(Get<LampThingSwitch>("NerithBedsideLampSwitch")));
    EXPECT_TRUE(Get<LampThingSwitch>("NerithBedsideLampSwitch").isTurnedOn) << "outside, the closed house leaves it be";

    PauseAndReloadWorld();
    LookAt(Scene::NerithHouse);
    LampThingSwitch& again = Get<LampThingSwitch>("NerithBedsideLampSwitch");
    ASSERT_NEAR(At(again).x, outside.x, 0.5f);
    Tap(At(again));
    EXPECT_TRUE(again.isTurnedOn) << "a new run starts it off, and a tap lights it";
}

}  // namespace
