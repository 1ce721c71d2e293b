/*
 * Checks that a single session manager outlives scene loads and which of its state outlives the
 * run. Restart() stands for quitting and starting again, after which the boot scene has to be
 * loaded anew to get an instance.
 */
#include <gmock/gmock.h>

#include "core/save/SessionManager.h"
#include "tests/support/EngineFixture.h"

namespace {

constexpr const char* kBoot = R"({"objects": [{"name": "Session", "components": [{"type": "SessionManager"}]}]})";

class SessionManagerTest : public test::EngineFixture {};

TEST_F(SessionManagerTest, FixesThirtyFramesPerSecondAndSurvivesSceneLoads) {
    // Starting from 60 proves that the 30 comes from the manager and not from a default.
    engine().app().SetTargetFrameRate(60);
    LoadSceneText("Boot", kBoot, engine::LoadSceneMode::Single);
    EXPECT_EQ(engine().app().targetFrameRate(), 30);
    LoadSceneText("Next", R"({"objects": []})", engine::LoadSceneMode::Single);
    ASSERT_NE(SessionManager::Instance(), nullptr);
    EXPECT_EQ(SessionManager::Instance()->object().scene(), &engine().scenes().dontDestroyScene());
}

TEST_F(SessionManagerTest, ADuplicateRemovesItselfAndLeavesTheFirst) {
    LoadSceneText("Boot", kBoot);
    SessionManager* first = SessionManager::Instance();
    LoadSceneText("Again", kBoot);
    // A frame passes before counting, so that the duplicate's removal has taken effect.
    Step();
    EXPECT_EQ(SessionManager::Instance(), first);
    EXPECT_EQ(engine().FindObjectsOfType<SessionManager>().size(), 1u);
}

TEST_F(SessionManagerTest, WorkshopFlagIsForTheRunOnly) {
    LoadSceneText("Boot", kBoot);
    SessionManager::Instance()->ToggleToolOrStorystarterOpened(true);
    EXPECT_TRUE(SessionManager::Instance()->GetToolOrStorystarterOpen());
    Restart();
    LoadSceneText("Boot", kBoot);
    EXPECT_FALSE(SessionManager::Instance()->GetToolOrStorystarterOpen());
}

TEST_F(SessionManagerTest, IntroShownSurvivesLaterRunsAndANewGame) {
    LoadSceneText("Boot", kBoot);
    EXPECT_FALSE(SessionManager::Instance()->IsIntroVideoShown());
    SessionManager::Instance()->SetIntroVideoShown();
    EXPECT_TRUE(SessionManager::Instance()->IsIntroVideoShown());

    Restart();
    // Clearing the device's files as well shows that the intro flag is kept apart from them, so a
    // new game leaves it standing.
    for (const auto& file : engine().saves().ListFiles()) engine().saves().Delete(file, engine::SaveSettings::Device());
    LoadSceneText("Boot", kBoot);
    EXPECT_TRUE(SessionManager::Instance()->IsIntroVideoShown());
}

}  // namespace
