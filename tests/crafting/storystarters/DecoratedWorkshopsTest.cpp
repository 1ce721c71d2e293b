// The balloon's and sand sculpture's workshops over the real "World": a base on its slot, then a
// decoration on the base; the record the store gets, base first.
#include <gmock/gmock.h>

#include "crafting/storystarters/FreePlacementManagers.h"
#include "platform/physics/EdgeCollider2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "tests/crafting/storystarters/StoryWorkshopFixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::SizeIs;
using StorystarterName = WorldManager::StorystarterName;

// The paths are full ones from the canvas root, since the star is a child of the Next button and
// the base's stage a child of its slot.
constexpr const char* kNext = "PartMakingCanvas/NextButton";
constexpr const char* kStar = "PartMakingCanvas/NextButton/Star";
constexpr const char* kBaseStage = "PartMakingCanvas/BaseSlot/BaseStage";

struct Kind {
    StorystarterName storystarter;
    std::string base;
    std::string decoration;
};

class DecoratedWorkshopsTest : public test::StoryWorkshopFixture, public ::testing::WithParamInterface<Kind> {
protected:
    // The cast is to a reference, so a workshop run by another kind of manager throws
    // std::bad_cast and fails the test.
    DecorationStepsManager& Steps() { return dynamic_cast<DecorationStepsManager&>(Manager()); }
};

TEST_P(DecoratedWorkshopsTest, ABaseAndADecorationInTwoStepsBuildItWithTheBaseFirst) {
    const Kind& kind = GetParam();
    OpenWorkshop(kind.storystarter);
    Press("StartPageCanvas/MakeButton");
    ASSERT_TRUE(IsShown("PartMakingCanvas/BaseShelf"));
    // The base is dropped at the middle of its own stage, the one place this step accepts in the
    // test; Next shows only after it.
    Drag("PartMakingCanvas/BaseShelf/" + kind.base, ScreenOf(kBaseStage));
    ASSERT_TRUE(IsShown(kNext));
    EXPECT_FALSE(IsShown(kStar));
    // With two steps, leaving the first makes the second the last one. The flag is set now, but
    // the star stays out of sight with its button until a decoration holds.
    Press(kNext);
    EXPECT_TRUE(Steps().hasReachedFinalPart) << "the press before the last step's arms the star";
    EXPECT_TRUE(IsShown("PartMakingCanvas/DecorationShelf"));
    EXPECT_FALSE(IsShown(kNext)) << "hidden until a decoration is placed";
    const engine::PolygonCollider2D& base = *Steps().baseCollider;
    EXPECT_TRUE(base.enabled()) << "the chosen base is the stage's Base";
    EXPECT_GT(base.pathCount(), 0) << "shaped from its sprite";
    // The base is drawn over the shape that holds the decorations, so a part lands where it is seen.
    const engine::Vector3 drawn = InWorkshop(kBaseStage).transform().position();
    EXPECT_NEAR(drawn.x, base.transform().position().x, 1e-3);
    EXPECT_NEAR(drawn.y, base.transform().position().y, 1e-3);
    EXPECT_TRUE(Steps().stageEdgeCollider->enabled());

    Drag("PartMakingCanvas/DecorationShelf/" + kind.decoration, ScreenOf(kBaseStage));
    // The decoration's touch test runs in frames after the drop, so Next is read only once some
    // have passed.
    Step(3);
    ASSERT_TRUE(IsShown(kNext)) << "a decoration stayed on the base";
    EXPECT_TRUE(IsShown(kStar));
    // This press finishes the craft and unloads the workshop, so nothing below may use `base` or
    // Steps(); the store's record is all that is left to check.
    Press(kNext);
    StepUntilScenesSettled();
    EXPECT_FALSE(IsWorkshopLoaded());
    const CraftInfoPtr record = Store().GetStoryStarter(kind.storystarter);
    // The record and both of its lists are dereferenced below, so a null one has to end the test
    // here.
    ASSERT_TRUE(record && record->partsSprites && record->partsGamePositions);
    EXPECT_THAT(*record->partsSprites, ElementsAre(kind.base, kind.decoration));
    EXPECT_THAT(*record->partsGamePositions, SizeIs(2));
    EXPECT_NEAR(record->partsGamePositions->front().y, 0, 1e-3) << "the base at the prop's origin";
    EXPECT_TRUE(Store().IsStorystarterCrafted(kind.storystarter));
}

// Each kind runs as its own case, named by its storystarter.
INSTANTIATE_TEST_SUITE_P(Kinds, DecoratedWorkshopsTest,
                         ::testing::Values(Kind{StorystarterName::Balloon, "BalloonBaseBlue", "DecoStar"},
                                           Kind{StorystarterName::SandSculpture, "SandTower", "SandShellSpiral"}),
                         [](const auto& info) { return engine::EnumString(info.param.storystarter); });

}  // namespace
