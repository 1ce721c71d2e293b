/*
 * Drags tool keys with simulated fingers through a loaded world and checks which keyhole, if one,
 * accepts them. An accepted key starts its workshop scene over the paused world, and closing that
 * workshop sends the key home; a refused key plays the fail sound and goes home at once.
 * ToolKeyTest adds checks for the two resting outcomes, key at home and nothing opened, on top of
 * the shared key fixture. Scene loads and mixer fades take several frames, so the tests step until
 * the scenes settle, then let a little over a second pass before reading final volumes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/save/SessionManager.h"
#include "core/world/WorldManagerNames.h"
#include "objects/keys/Key.h"
#include "objects/keys/Keyhole.h"
#include "platform/input/FingerEvent.h"
#include "platform/log/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/support/KeyFixture.h"
#include "tests/support/TinyWorld.h"

namespace {

using Tool = WorldManager::ToolName;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ToolKeyTest : public test::KeyFixture {
protected:
    void SetUp() override {
        KeyFixture::SetUp();
        LoadWorld();
    }

    // Home: under its hook at the hook's origin, on its scene layer, showing the key at rest.
    void ExpectHome(Tool kind) {
        // For Tool::Food the parent must be named "FoodHook", since the name is built from the
        // enumerator.
        const Key& key = ToolKey(kind);
        // The next line dereferences the parent, so a missing one ends this helper here; the
        // calling test still runs on.
        ASSERT_NE(key.transform().parent(), nullptr);
        EXPECT_EQ(key.transform().parent()->object().name(), std::string(engine::EnumName(kind)) + "Hook");
        EXPECT_EQ(key.transform().localPosition(), (engine::Vector3{0, 0, 0}));
        EXPECT_EQ(key.thisSprite->sortingLayerName, "Playground");
        EXPECT_EQ(key.thisSprite->sprite, key.keyPassiv);
    }

    bool WorkshopFlag() const { return SessionManager::Instance()->GetToolOrStorystarterOpen(); }

    // Compares exact levels, so call it after a fade has ended and not during one.
    void ExpectMixer(float music, float sfx, float tools) {
        EXPECT_FLOAT_EQ(Mixer("musicVolume"), music);
        EXPECT_FLOAT_EQ(Mixer("sfxVolume"), sfx);
        EXPECT_FLOAT_EQ(Mixer("toolsVolume"), tools);
    }

    void ExpectNothingOpened() {
        // Settling first gives a wrongly started load time to show itself in the checks below.
        StepUntilScenesSettled();
        EXPECT_THAT(pausedRaised, IsEmpty());
        EXPECT_TRUE(HomeButtonWorks());
        EXPECT_FALSE(WorkshopFlag());
        // The fade lasts a second; 1.1 s would carry a wrongly started one to its end and away
        // from 0.
        StepSeconds(1.1);
        ExpectMixer(0, 0, 0);
    }
};

TEST_F(ToolKeyTest, TapAtHomeFailsAndLeavesTheKeyHome) {
    Press({KindX(Tool::Food), kHookY});
    Release({KindX(Tool::Food), kHookY});
    EXPECT_EQ(Played("key_Fail"), 1);
    EXPECT_EQ(Played("key_Pickup"), 0) << "a tap is no drag";
    ExpectHome(Tool::Food);
    ExpectNothingOpened();
}

TEST_F(ToolKeyTest, OverItsKeyholeTheKeyTurnsOnceAndShowsItselfInTheHole) {
    const Key& key = ToolKey(Tool::Food);
    const float x = KindX(Tool::Food);
    // The first point lies off the keyhole, so the later turn sound can come only from entering
    // it.
    PickUp(Tool::Food, {x, 1.2f});
    EXPECT_EQ(Played("key_Pickup"), 1);
    EXPECT_EQ(key.thisSprite->sprite, key.keyDrag);
    EXPECT_FALSE(key.isOverKeyHole());

    MoveTo({x, kKeyholeY});
    // A second move within the hole; the count of turn sounds must stay at 1.
    MoveTo({x + 0.2f, kKeyholeY + 0.1f});
    EXPECT_EQ(Played("key_Turn"), 1) << "once on entering, not while inside";
    EXPECT_TRUE(key.isOverKeyHole());
    EXPECT_EQ(key.currentKeyHole(), &ToolKeyhole(Tool::Food));
    EXPECT_EQ(key.thisSprite->sprite, key.keyInHole);

    MoveTo({x, 1.2f});
    EXPECT_FALSE(key.isOverKeyHole());
    EXPECT_EQ(key.currentKeyHole(), nullptr);
    EXPECT_EQ(key.thisSprite->sprite, key.keyDrag);

    Release({x, 1.2f});
    EXPECT_EQ(Played("key_Fail"), 1);
    ExpectHome(Tool::Food);
    ExpectNothingOpened();
}

TEST_F(ToolKeyTest, DroppedInItsKeyholeItOpensTheWorkshopOverThePausedWorld) {
    DragKeyInto(Tool::Food);
    // Checked before stepping: flag, home button and pause change when the load starts, not when
    // the scene is ready.
    EXPECT_TRUE(WorkshopFlag()) << "set as the load starts";
    EXPECT_FALSE(HomeButtonWorks());
    EXPECT_THAT(pausedRaised, ElementsAre(true));
    StepUntilScenesSettled();
    EXPECT_TRUE(IsLoaded("FoodTool"));

    const Key& key = ToolKey(Tool::Food);
    EXPECT_EQ(ToolKeyhole(Tool::Food).currentKey(), &key);
    EXPECT_EQ(key.transform().parent(), nullptr) << "it lies in the keyhole";
    EXPECT_NEAR(key.transform().position().y, kKeyholeY, 0.01f);
    EXPECT_EQ(Played("key_Fail"), 0);

    // Half way through the fade the music lies between 0 and -80, so a level that jumps to its end
    // fails here.
    StepSeconds(0.5);
    EXPECT_GT(Mixer("musicVolume"), -70) << "the levels move over a second";
    EXPECT_LT(Mixer("musicVolume"), -10);
    // 0.5 s and 0.6 s make 1.1 s, just past the end of the fade.
    StepSeconds(0.6);
    ExpectMixer(-80, -80, 0);
}

TEST_F(ToolKeyTest, ClosingUnloadsResumesAndSendsTheKeyHomeSilentlyOnce) {
    DragKeyInto(Tool::Food);
    StepUntilScenesSettled();
    StepSeconds(1.1);

    ToolKeyhole(Tool::Food).CloseTool();
    StepUntilScenesSettled();
    EXPECT_FALSE(IsLoaded("FoodTool"));
    EXPECT_THAT(pausedRaised, ElementsAre(true, false));
    EXPECT_TRUE(HomeButtonWorks());
    EXPECT_FALSE(WorkshopFlag());
    ExpectHome(Tool::Food);
    EXPECT_EQ(ToolKeyhole(Tool::Food).currentKey(), nullptr);
    EXPECT_EQ(Played("key_Fail"), 0) << "home silently";
    StepSeconds(1.1);
    // The tools channel ends at -80 after a close, although it stands at 0 in a world where no
    // workshop has opened yet.
    ExpectMixer(0, 0, -80);

    ToolKeyhole(Tool::Food).CloseTool();
    // Read before another step, so an unload queued by the second close could not have finished
    // unseen.
    EXPECT_FALSE(engine().scenes().HasPendingOperations()) << "a second close does nothing";
    EXPECT_THAT(pausedRaised, ElementsAre(true, false));

    // The world is whole again: the next key opens its workshop.
    DragKeyInto(Tool::Lamp);
    StepUntilScenesSettled();
    EXPECT_TRUE(IsLoaded("LampTool"));
}

TEST_F(ToolKeyTest, KeysOfAnotherKindAreIgnoredAndGoHome) {
    const Key& lampKey = ToolKey(Tool::Lamp);
    const engine::Vector2 foodKeyhole{KindX(Tool::Food), kKeyholeY};
    PickUp(Tool::Lamp, foodKeyhole);
    EXPECT_FALSE(lampKey.isOverKeyHole());
    EXPECT_EQ(Played("key_Turn"), 0);
    EXPECT_EQ(lampKey.thisSprite->sprite, lampKey.keyDrag);
    Release(foodKeyhole);
    EXPECT_EQ(Played("key_Fail"), 1);
    ExpectHome(Tool::Lamp);
    ExpectNothingOpened();
}

TEST_F(ToolKeyTest, AKeyDroppedOnABasketGoesHome) {
    PickUp(Tool::Food, {6, 0});
    Release({6, 0});
    EXPECT_EQ(Played("key_Fail"), 1);
    ExpectHome(Tool::Food);
    ExpectNothingOpened();
}

TEST_F(ToolKeyTest, TwoKeysDroppedInOneFrameOpenOneWorkshopAndTheOtherKeyGoesHome) {
    const engine::Vector2 food{KindX(Tool::Food), kKeyholeY}, lamp{KindX(Tool::Lamp), kKeyholeY};
    Press({KindX(Tool::Food), kHookY}, 1);
    Press({KindX(Tool::Lamp), kHookY}, 2);
    // Small sideways moves come first, so that both presses have become drags before the keys
    // reach their keyholes.
    MoveTo({KindX(Tool::Food) + 0.3f, kHookY}, 1);
    MoveTo({KindX(Tool::Lamp) + 0.3f, kHookY}, 2);
    MoveTo(food, 1);
    MoveTo(lamp, 2);
    // Both Up events are queued before the single Step, so one frame handles the two drops.
    for (int finger : {1, 2})
        engine::QueueFingerEvent(engine(), {engine::FingerEvent::Kind::Up, finger, test::TinyWorldScreen(finger == 1 ? food : lamp)});
    Step();

    EXPECT_EQ(Played("key_Fail"), 1);
    EXPECT_THAT(pausedRaised, ElementsAre(true));
    StepUntilScenesSettled();
    // Two bools that differ mean one is loaded and the other is not.
    EXPECT_NE(IsLoaded("FoodTool"), IsLoaded("LampTool")) << "exactly one workshop";
    // Which key wins is left open; the checks below follow whichever scene was loaded.
    const Tool opened = IsLoaded("FoodTool") ? Tool::Food : Tool::Lamp;
    const Tool refused = opened == Tool::Food ? Tool::Lamp : Tool::Food;
    EXPECT_EQ(ToolKeyhole(opened).currentKey(), &ToolKey(opened));
    EXPECT_EQ(ToolKeyhole(refused).currentKey(), nullptr);
    ExpectHome(refused);

    ToolKeyhole(refused).CloseTool();
    EXPECT_TRUE(WorkshopFlag()) << "a keyhole that opened nothing closes nothing";
}

TEST_F(ToolKeyTest, AMissingWorkshopSceneIsAnErrorAndTheKeyGoesHome) {
    DragKeyInto(Tool::Mask);
    EXPECT_TRUE(engine::Log::Contains("Workshop scene not found: MaskTool"));
    EXPECT_EQ(Played("key_Fail"), 1);
    ExpectHome(Tool::Mask);
    // This also demands that no pause was raised, so the scene must be found before the world is
    // paused.
    ExpectNothingOpened();
}

}  // namespace
