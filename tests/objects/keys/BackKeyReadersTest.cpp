#include <gtest/gtest.h>

#include "core/save/SessionManager.h"
#include "objects/keys/Key.h"
#include "objects/keys/Keyhole.h"
#include "tests/support/KeyFixture.h"

namespace {

using Tool = WorldManager::ToolName;

struct ReaderOrder {
    const char* name;
    bool workshopUpdatesFirst;
};

// One press of the back key on the tool workshop's start page leaves the workshop and nothing
// more, whichever of the world and the workshop reads the key first (after a story video the
// world is loaded again, so it updates after the workshop).
class BackKeyReadersTest : public test::KeyFixture, public ::testing::WithParamInterface<ReaderOrder> {};

TEST_P(BackKeyReadersTest, OnePressOnTheStartPageLeavesTheWorkshopAndKeepsTheWorld) {
    if (GetParam().workshopUpdatesFirst) {
        LoadSceneText("Workshop", foodTool);
        foodTool = R"({"objects": [{"name": "FoodToolStandIn"}]})";
        LoadWorld(engine::LoadSceneMode::Additive);
    } else {
        LoadWorld();
    }
    DragKeyInto(Tool::Food);
    StepUntilScenesSettled();
    ASSERT_TRUE(IsLoaded("FoodTool"));

    engine().keys().Press(engine::Keys::Key::Back);
    Step(3);
    StepUntilScenesSettled();
    EXPECT_FALSE(IsLoaded("FoodTool")) << "the workshop left";
    EXPECT_EQ(ToolKey(Tool::Food).transform().parent()->object().name(), "FoodHook") << "its key home";
    EXPECT_FALSE(SessionManager::Instance()->GetToolOrStorystarterOpen());
    EXPECT_TRUE(IsLoaded("World")) << "the world stays";
    EXPECT_FALSE(IsLoaded("MainMenu"));
    EXPECT_EQ(Played("buttonCloseTool"), 1);

    // The next press is the world's.
    engine().keys().Press(engine::Keys::Key::Back);
    Step(3);
    StepUntilScenesSettled();
    EXPECT_TRUE(IsLoaded("MainMenu"));
}

INSTANTIATE_TEST_SUITE_P(Orders, BackKeyReadersTest,
                         ::testing::Values(ReaderOrder{"WorldFirst", false}, ReaderOrder{"WorkshopFirst", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
