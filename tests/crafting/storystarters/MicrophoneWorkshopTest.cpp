// The microphone's workshop over the real "World": a microphone on its slot, then horns on the
// horn area; only the horns are recorded, with their places on the world microphone.
#include <gmock/gmock.h>

#include "crafting/storystarters/FreePlacementManagers.h"
#include "tests/crafting/storystarters/StoryWorkshopFixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::SizeIs;
using StorystarterName = WorldManager::StorystarterName;

// Next serves both steps: it leads from the microphone to the horns and then finishes the craft.
// The star is its child, so it can show only while Next does.
constexpr const char* kNext = "PartMakingCanvas/NextButton";
constexpr const char* kStar = "PartMakingCanvas/NextButton/Star";

using MicrophoneWorkshopTest = test::StoryWorkshopFixture;

// Three horns are dragged but two are expected in the record, because the third is dropped off the
// area.
TEST_F(MicrophoneWorkshopTest, AMicrophoneThenTwoHornsBuildItWithTheHornsAlone) {
    OpenWorkshop(StorystarterName::Microphone);
    Press("StartPageCanvas/MakeButton");
    Drag("PartMakingCanvas/BaseShelf/MicrophoneGold", ScreenOf("PartMakingCanvas/BaseSlot/BaseStage"));
    ASSERT_TRUE(IsShown(kNext));
    Press(kNext);
    EXPECT_TRUE(IsShown("PartMakingCanvas/HornShelf"));
    EXPECT_FALSE(IsShown(kNext)) << "hidden until a horn is placed";

    // Offsets from the area's centre fix the signs checked later: -60 gives a negative recorded x,
    // and 70 a positive one.
    const engine::Vector2 head = ScreenOf("PartMakingCanvas/HornAreaImage");
    Drag("PartMakingCanvas/HornShelf/HornCurly", head + engine::Vector2{-60, 20});
    Drag("PartMakingCanvas/HornShelf/HornTwist", head + engine::Vector2{70, 10});
    // 600 above the centre is well off the area, so HornBell must be missing from the record.
    Drag("PartMakingCanvas/HornShelf/HornBell", ScreenOf("PartMakingCanvas/HornAreaImage") + engine::Vector2{0, 600});
    ASSERT_TRUE(IsShown(kNext)) << "a horn stayed on the microphone";
    EXPECT_TRUE(IsShown(kStar));
    Press(kNext);
    StepUntilScenesSettled();
    EXPECT_FALSE(IsWorkshopLoaded());
    // Read after the workshop has closed, so it shows what the store kept. The assertion below
    // guards the optional lists before they are dereferenced.
    const CraftInfoPtr record = Store().GetStoryStarter(StorystarterName::Microphone);
    ASSERT_TRUE(record && record->partsSprites && record->partsGamePositions);
    EXPECT_THAT(*record->partsSprites, ElementsAre("HornCurly", "HornTwist")) << "the microphone chosen first is not kept";
    ASSERT_THAT(*record->partsGamePositions, SizeIs(2));
    EXPECT_LT((*record->partsGamePositions)[0].x, 0) << "left of the head, on the world microphone";
    EXPECT_GT((*record->partsGamePositions)[1].x, 0);
    EXPECT_TRUE(Store().isMicrophoneCrafted());
}

}  // namespace
