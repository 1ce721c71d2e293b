/*
 * Steps the loading screen through its course and checks its curtain, its bar, its watering
 * animation and the world it hands over to. Two tests swap the world for a one-object scene, so
 * that the length of the load is under their control: one frame, or 120 frames more. The third
 * loads the real world twice, once directly and once through the screen, and expects equal dumps.
 */
#include <gmock/gmock.h>

#include "core/world/WorldManager.h"
#include "frontend/LoadingScreen.h"
#include "platform/anim/Animator.h"
#include "platform/app/SceneDump.h"
#include "platform/ui/Image.h"
#include "tests/frontend/FrontEndFixture.h"

namespace {

constexpr const char* kBar = "LoadingScreen/Bar/Fill";

class LoadingScreenTest : public test::FrontEndFixture {
protected:
    // The menu's way in, with a small world that loads in one frame unless the test slows it.
    void EnterWithAStandInWorld() {
        BootAgain();
        engine().scenes().RegisterSceneText("World", R"({"objects": [{"name": "StandIn"}]})");
        EnterLoadingScreen();
    }
    void EnterLoadingScreen() {
        engine().scenes().LoadScene("LoadingScreen", engine::LoadSceneMode::Single);
        StepUntilScenesSettled();
        Step();
    }
    float Fill() { return On<engine::Image>(kBar).fillAmount; }
    bool Watering() { return On<engine::Animator>("LoadingScreen/Sprout").GetBool("isWatering"); }
    // A request shows as a pending operation while the load runs and as a counted load once it is
    // done, so both are asked: a world still loading has LoadsOf at 0.
    bool WorldRequested() { return LoadsOf("World") > 0 || engine().scenes().HasPendingOperations(); }
    bool LoadingScreenGone() { return engine().scenes().GetSceneByName("LoadingScreen") == nullptr; }
};

TEST_F(LoadingScreenTest, AFastWorldStillGetsThreeSecondsOfEvenBarAndTheCanIsWateringOnceItIsIn) {
    EnterWithAStandInWorld();
    EXPECT_GT(On<engine::Image>("LoadingScreen/Curtain").color.a, 0.95f) << "the curtain covers the screen at first";
    StepSeconds(0.5);
    EXPECT_NEAR(On<engine::Image>("LoadingScreen/Curtain").color.a, 0.5f, 0.05f);
    EXPECT_FALSE(WorldRequested()) << "nothing is asked for in the first second";
    EXPECT_EQ(Fill(), 0);
    // 0.5 + 0.55 puts the clock at 1.05 s, just past the first second, when the curtain has faded
    // out and the world is asked for.
    StepSeconds(0.55);
    ASSERT_TRUE(WorldRequested());
    EXPECT_FLOAT_EQ(On<engine::Image>("LoadingScreen/Curtain").color.a, 0);

    float lastFill = Fill();
    bool wateringSeenBeforeTheEnd = false;
    for (int frame = 0; frame < 30 * 3 && !LoadingScreenGone(); ++frame) {
        Step();
        // The step may have removed the screen, and reading its bar or sprout by path would then
        // fail the test.
        if (LoadingScreenGone()) break;
        const float barTime = On<LoadingScreen>("LoadingScreen").loadingTime();
        if (barTime < 3) {
            EXPECT_NEAR(Fill(), barTime / 3, 1e-5f);
            EXPECT_GE(Fill(), lastFill);
        }
        lastFill = Fill();
        // Overwritten on each frame that qualifies, so the last one before 2.9 s decides. The end
        // of the bar is left out because the can waters from then on even without a world.
        if (LoadsOf("World") == 1 && barTime < 2.9f) wateringSeenBeforeTheEnd = Watering();
    }
    EXPECT_TRUE(wateringSeenBeforeTheEnd) << "the can waters the sprout as soon as the world is in";
    StepUntilScenesSettled();
    EXPECT_TRUE(LoadingScreenGone());
    EXPECT_EQ(engine().scenes().GetActiveScene()->name(), "World");
}

TEST_F(LoadingScreenTest, ASlowWorldHoldsTheBarAtItsProgressUntilItIsInThenFillsItAndLeaves) {
    EnterWithAStandInWorld();
    // Set after the loading screen is in, so that its own load isn't slowed and the world's is.
    engine().scenes().SetExtraLoadFrames(120);
    StepSeconds(1.05);
    ASSERT_TRUE(WorldRequested());
    EXPECT_FALSE(Watering());
    StepSeconds(3);
    EXPECT_EQ(LoadsOf("World"), 0);
    const float held = Fill();
    EXPECT_GT(held, 0.5f);
    EXPECT_LT(held, 1);
    EXPECT_TRUE(Watering()) << "after the three seconds the can waters while the world still loads";
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(Fill(), held);
    // 200 frames leave room for the 120 extra ones, and the limit keeps a load that never ends
    // from hanging the test.
    for (int frame = 0; frame < 200 && LoadsOf("World") == 0; ++frame) Step();
    ASSERT_EQ(LoadsOf("World"), 1);
    Step(2);
    StepUntilScenesSettled();
    EXPECT_TRUE(LoadingScreenGone());
    EXPECT_EQ(engine().scenes().GetActiveScene()->name(), "World");
}

// Every object of the scene "World" as the dump shows it; the lake's fish swims all the time, so
// where it is says only how long the world has been there.
nlohmann::json WorldObjects(engine::Engine& engine) {
    nlohmann::json kept = nlohmann::json::array();
    const nlohmann::json dump = engine::DumpScenes(engine);
    for (nlohmann::json o : dump["objects"]) {
        if (o["scene"] != "World") continue;
        if (o["path"].get<std::string>().starts_with("SceneHolder/Lake/FishHolder/")) o.erase("position");
        kept.push_back(o);
    }
    return kept;
}

TEST_F(LoadingScreenTest, TheWorldItLeavesIsTheWorldALoadGivesDirectlyAndNothingOfTheScreenStays) {
    Boot();
    engine().scenes().LoadScene("World", engine::LoadSceneMode::Single);
    StepUntilScenesSettled();
    StepSeconds(1);
    const nlohmann::json direct = WorldObjects(engine());

    NewRun();
    Boot();
    EnterLoadingScreen();
    // One second before the request and three of bar make 4 s; the half second more lets the
    // screen leave.
    StepSeconds(4.5);
    StepUntilScenesSettled();
    ASSERT_TRUE(LoadingScreenGone());
    ASSERT_NE(WorldManager::Instance(), nullptr);
    EXPECT_EQ(WorldManager::Instance()->currentLoadingSceneIndex(), WorldManager::Instance()->sceneCount())
        << "all eleven parts arrived";
    EXPECT_EQ(engine().scenes().GetActiveScene()->name(), "World");
    // The same wait as after the direct load, so that both dumps show the world at about the same
    // age.
    StepSeconds(1);
    const nlohmann::json throughTheScreen = WorldObjects(engine());
    EXPECT_EQ(throughTheScreen, direct);
    const nlohmann::json everything = engine::DumpScenes(engine());
    // Goes through the objects of all scenes, since WorldObjects keeps those of World alone and
    // would miss a leftover elsewhere.
    for (const auto& o : everything["objects"])
        EXPECT_FALSE(o["path"].get<std::string>().starts_with("LoadingScreen")) << o["path"];
}

}  // namespace
