// The balloon's workshop over the real "World": a base on its slot, then decorations on the base;
// the record the store gets and the balloon it shows.
#include <gmock/gmock.h>

#include "crafting/storystarters/FreePlacementManagers.h"
#include "platform/physics/EdgeCollider2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "tests/crafting/storystarters/StoryWorkshopFixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::SizeIs;
using StorystarterName = WorldManager::StorystarterName;

constexpr const char* kNext = "PartMakingCanvas/NextButton";
constexpr const char* kStar = "PartMakingCanvas/NextButton/Star";
// Both the base and the decoration are dropped at this one spot.
constexpr const char* kBaseStage = "PartMakingCanvas/BaseSlot/BaseStage";

class BalloonWorkshopTest : public test::StoryWorkshopFixture {
protected:
    void OpenBalloon() {
        OpenWorkshop(StorystarterName::Balloon);
        Press("StartPageCanvas/MakeButton");
    }
    // The cast to a reference throws if the open workshop has another manager, so a wrong workshop
    // fails the test at once. It needs a workshop to be open.
    BalloonManager& Balloon() { return dynamic_cast<BalloonManager&>(Manager()); }
};

TEST_F(BalloonWorkshopTest, ABaseAndADecorationInTwoStepsBuildTheBalloonWithTheBaseFirst) {
    OpenBalloon();
    ASSERT_TRUE(IsShown("PartMakingCanvas/BaseShelf"));
    Drag("PartMakingCanvas/BaseShelf/BalloonBaseBlue", ScreenOf(kBaseStage));
    ASSERT_TRUE(IsShown(kNext));
    EXPECT_FALSE(IsShown(kStar));
    Press(kNext);
    EXPECT_TRUE(Balloon().hasReachedFinalPart) << "the press before the last step's arms the star";
    EXPECT_TRUE(IsShown("PartMakingCanvas/DecorationShelf"));
    EXPECT_FALSE(IsShown(kNext)) << "hidden until a decoration is placed";
    // Read after the Next press, once the base step is done: the decoration step relies on the
    // base's outline, so the collider must be enabled and have at least one path.
    const engine::PolygonCollider2D& base = *Balloon().baseCollider;
    EXPECT_TRUE(base.enabled()) << "the chosen base is the stage's Base";
    EXPECT_GT(base.pathCount(), 0);
    EXPECT_TRUE(Balloon().stageEdgeCollider->enabled());

    Drag("PartMakingCanvas/DecorationShelf/DecoStar", ScreenOf(kBaseStage));
    // The drop is not judged at once; a few steps pass before Next is expected to show.
    Step(3);
    ASSERT_TRUE(IsShown(kNext)) << "a decoration stayed on the base";
    EXPECT_TRUE(IsShown(kStar));
    // hasReachedFinalPart is already set, so this press finishes the workshop instead of moving to
    // another step.
    Press(kNext);
    StepUntilScenesSettled();
    EXPECT_FALSE(IsWorkshopLoaded());
    const CraftInfoPtr record = Store().GetStoryStarter(StorystarterName::Balloon);
    // Each pointer is checked before the lines below dereference it.
    ASSERT_TRUE(record && record->partsSprites && record->partsGamePositions);
    // The order matters: the base comes first and the decoration after it, with one game position
    // for each.
    EXPECT_THAT(*record->partsSprites, ElementsAre("BalloonBaseBlue", "DecoStar"));
    EXPECT_THAT(*record->partsGamePositions, SizeIs(2));
    EXPECT_TRUE(Store().isBalloonCrafted());
}

}  // namespace
