// The balloon's two steps over the real "World", in a small workshop scene: a base on its slot,
// then a decoration on the base; the record the store gets and the balloon it shows.
#include <gmock/gmock.h>

#include "crafting/storystarters/FreePlacementManagers.h"
#include "platform/physics/EdgeCollider2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/scene/Scene.h"
#include "tests/crafting/storystarters/StoryWorkshopFixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::SizeIs;
using StorystarterName = WorldManager::StorystarterName;

constexpr const char* kNext = "PartMakingCanvas/NextButton";
constexpr const char* kStar = "PartMakingCanvas/NextButton/Star";
constexpr const char* kBaseStage = "PartMakingCanvas/BaseSlot/BaseStage";

// The making page: the base shelf (a blue balloon), the decorations' shelf (a star), the base's
// slot at (300, 0) carrying the decoration area; the stage's physics under the dummy, twice the
// sprites' size, with the edge far off to the left.
const char* kBalloonWorkshop = R"({"objects": [
  {"name": "Workshop", "components": [{"type": "BalloonManager", "storystarterTool": "Balloon",
     "startPageCanvas": "StartPageCanvas", "partMakingCanvas": "PartMakingCanvas",
     "partItems": ["PartMakingCanvas/BaseShelf", "PartMakingCanvas/DecorationShelf"],
     "stagePartImages": ["PartMakingCanvas/BaseSlot/BaseStage"], "partSnapAreas": ["PartMakingCanvas/BaseSlot/BaseStage"],
     "nextPartButton": "PartMakingCanvas/NextButton", "nextButtonStar": "PartMakingCanvas/NextButton/Star",
     "scriptDecorationArea": "PartMakingCanvas/BaseSlot/BaseStage", "stageEdgeCollider": "Dummy/Edge",
     "baseCollider": "Dummy/Holder/Base", "ballonDummy": "Dummy"}]},
  {"name": "StartPageCanvas", "scale": [0.01, 0.01, 1], "components": [{"type": "RectTransform", "sizeDelta": [1920, 1080]},
     {"type": "Canvas", "renderMode": "WorldSpace", "sortingOrder": 100}], "children": [
    {"name": "MakeButton", "components": [{"type": "RectTransform", "sizeDelta": [300, 300]}, {"type": "Image"},
       {"type": "Button", "onClick": [{"target": "Workshop", "action": "StorystarterButtonPressed"}]}]}]},
  {"name": "PartMakingCanvas", "active": false, "scale": [0.01, 0.01, 1], "components": [{"type": "RectTransform", "sizeDelta": [1920, 1080]},
     {"type": "Canvas", "renderMode": "WorldSpace", "sortingOrder": 100}], "children": [
    {"name": "BaseShelf", "active": false, "components": [{"type": "RectTransform", "anchoredPosition": [-700, 0], "sizeDelta": [300, 900]}],
     "children": [{"name": "BalloonBaseBlue", "components": [{"type": "RectTransform", "sizeDelta": [130, 260]},
        {"type": "Image", "sprite": "BalloonBaseBlue"}, {"type": "BalloonPart"}]}]},
    {"name": "DecorationShelf", "active": false, "components": [{"type": "RectTransform", "anchoredPosition": [-700, 0], "sizeDelta": [300, 900]}],
     "children": [{"name": "DecoStar", "components": [{"type": "RectTransform", "sizeDelta": [100, 100]},
        {"type": "Image", "sprite": "DecoStar"}, {"type": "DecorationPart"}]}]},
    {"name": "BaseSlot", "components": [{"type": "RectTransform", "anchoredPosition": [300, 0], "sizeDelta": [260, 520]},
       {"type": "Image", "enabled": false}], "children": [
      {"name": "BaseStage", "layer": "UI", "components": [{"type": "RectTransform", "sizeDelta": [260, 520]},
         {"type": "Image", "enabled": false}, {"type": "StorystarterPartSnapArea"},
         {"type": "BoxCollider2D", "size": [260, 520], "isTrigger": true},
         {"type": "DecorationArea", "maxNumberOfDecorations": 4, "decorationTemplate": "PartMakingCanvas/Stage/DecorationTemplate",
          "decorationPointerTemplate": "Dummy/Holder/TwinTemplate"}]}]},
    {"name": "Stage", "components": [{"type": "RectTransform", "sizeDelta": [1920, 1080]}], "children": [
      {"name": "DecorationTemplate", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "DecorationPart"}]}]},
    {"name": "NextButton", "active": false, "components": [{"type": "RectTransform", "anchoredPosition": [800, -400], "sizeDelta": [160, 160]},
       {"type": "Image"}, {"type": "Button", "onClick": [{"target": "Workshop", "action": "NextPartPressed"}]}],
     "children": [{"name": "Star", "active": false, "components": [{"type": "RectTransform"}, {"type": "Image", "raycastTarget": false}]}]}]},
  {"name": "Dummy", "children": [
    {"name": "Holder", "position": [3, 0, 0], "scale": [2, 2, 1], "children": [
      {"name": "Base", "layer": "UI", "components": [{"type": "SpriteRenderer", "enabled": false},
         {"type": "PolygonCollider2D", "enabled": false}]},
      {"name": "TwinTemplate", "layer": "UI", "scale": [0.7, 0.7, 1],
       "components": [{"type": "SpriteRenderer"}, {"type": "PolygonCollider2D"}, {"type": "DecorationPointer"}]}]},
    {"name": "Edge", "layer": "UI", "components": [{"type": "EdgeCollider2D", "points": [[-4, -5], [-4, 5]], "isTrigger": true, "enabled": false},
       {"type": "StageEdge"}]}]}
]})";

class BalloonWorkshopTest : public test::StoryWorkshopFixture {
protected:
    void OpenBalloon() {
        engine().scenes().RegisterSceneText("Balloon", kBalloonWorkshop);
        OpenWorkshop(StorystarterName::Balloon);
        Press("StartPageCanvas/MakeButton");
    }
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
    const engine::PolygonCollider2D& base = *Balloon().baseCollider;
    EXPECT_TRUE(base.enabled()) << "the chosen base is the stage's Base";
    EXPECT_GT(base.pathCount(), 0);
    EXPECT_TRUE(Balloon().stageEdgeCollider->enabled());

    Drag("PartMakingCanvas/DecorationShelf/DecoStar", ScreenOf(kBaseStage));
    Step(3);
    ASSERT_TRUE(IsShown(kNext)) << "a decoration stayed on the base";
    EXPECT_TRUE(IsShown(kStar));
    Press(kNext);
    StepUntilScenesSettled();
    EXPECT_FALSE(IsWorkshopLoaded());
    const CraftInfoPtr record = Store().GetStoryStarter(StorystarterName::Balloon);
    ASSERT_TRUE(record && record->partsSprites && record->partsGamePositions);
    EXPECT_THAT(*record->partsSprites, ElementsAre("BalloonBaseBlue", "DecoStar"));
    EXPECT_THAT(*record->partsGamePositions, SizeIs(2));
    EXPECT_TRUE(Store().isBalloonCrafted());
}

}  // namespace
