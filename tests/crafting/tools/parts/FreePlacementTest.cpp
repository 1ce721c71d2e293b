/*
 * Drives free placement with simulated fingers: parts are dragged from a shelf onto a base, moved
 * about, dropped on nothing or cleared, and the result is read from the base, the manager, the
 * scene and the log. The fixture builds a small workshop whose parts are unit squares, so each
 * named drop point touches a known set of colliders. The base owns a fixed row of copies, each
 * paired by index with a twin in the world; a drop fills a free copy, and the record is read from
 * the placed ones. Most tests load the base, perform whole drags and then compare counts, sprites
 * and places; those about a drag in progress send the finger events in parts.
 */
#include <cmath>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "crafting/tools/parts/BaseSnapArea.h"
#include "crafting/tools/parts/ToolPartPointer.h"
#include "crafting/tools/parts/ToolSnapPart.h"
#include "platform/app/Engine.h"
#include "platform/log/Log.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tests/crafting/tools/parts/PartsFixture.h"

namespace {

using Kind = engine::FingerEvent::Kind;
using engine::Vector2;

// Scene text for one shelf part. The name becomes the object's name, which FromShelf later uses to
// find where to press. There is no trailing comma, so callers join several themselves.
std::string ShelfPart(const std::string& name, float x, const std::string& sprite) {
    return R"({"name": ")" + name + R"(", "components": [{"type": "RectTransform", "anchoredPosition": [)" + std::to_string(x) +
           R"(, -400]}, {"type": "Image", "sprite": ")" + sprite + R"("}, {"type": "ToolSnapPart"}]})";
}

// Three shelf parts (red Flower, blue Leaf, green Bud: 1x1-unit squares in the world) and the base
// image over "Base", a 4x2-unit box round the origin; an edge runs up at x 2.5. The canvas units
// are sprite pixels, so a copy and its twin have one shape.
class FreePlacementTest : public test::PartsFixture {
protected:
    // Builds the workshop with room for the given number of placed parts. The part template sits
    // in the canvas under Stage and the twin template in the world under TwinHolder, so a copy is
    // a UI image while its twin has a polygon collider that can touch the base or the edge.
    void LoadBase(int copies = 10) {
        LoadWorkshop(ShelfPart("Flower", -700, "Red") + ", " + ShelfPart("Leaf", -550, "Blue") + ", " +
                         ShelfPart("Bud", -400, "Green") + R"(,
            {"name": "BaseImage", "components": [{"type": "RectTransform", "sizeDelta": [400, 200]}, {"type": "Image"},
               {"type": "BaseSnapArea", "maxNumberOfToolParts": )" + std::to_string(copies) + R"(,
                "toolPartTemplate": "MakingCanvas/Stage/PartTemplate", "toolCraftPointerTemplate": "TwinHolder/TwinTemplate"}]},
            {"name": "Stage", "components": [{"type": "RectTransform", "sizeDelta": [1920, 1080]}], "children": [
               {"name": "PartTemplate", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "ToolSnapPart"}]}]})",
                     R"({"name": "Base", "layer": "UI", "components": [{"type": "PolygonCollider2D", "paths": [[[-2, -1], [2, -1], [2, 1], [-2, 1]]]}]},
            {"name": "Edge", "layer": "UI", "components": [{"type": "EdgeCollider2D", "points": [[2.5, -3], [2.5, 3]]}]},
            {"name": "TwinHolder", "position": [0, 0, 1], "children": [{"name": "TwinTemplate", "layer": "UI",
               "components": [{"type": "SpriteRenderer"}, {"type": "PolygonCollider2D"}, {"type": "ToolPartPointer"}]}]})");
    }

    BaseSnapArea& base() { return Get<BaseSnapArea>("BaseImage"); }
    // Numbers start at 1 to match the object names: copy(1) is toolParts[0] and is called "Part1".
    // A number outside the row throws through at().
    ToolSnapPart& copy(int number) { return *base().toolParts.at(static_cast<std::size_t>(number - 1)); }
    void FromShelf(const std::string& part, Vector2 world) { Drag(ScreenOf(part), ScreenOfWorldPoint(world)); }
    // Presses where the copy is shown now, so the copy must already be placed.
    void MoveCopy(int number, Vector2 world) { Drag(ScreenOf("Part" + std::to_string(number)), ScreenOfWorldPoint(world)); }
    // Sprite names in the order the base reports them; "?" stands for an image without a sprite,
    // so the list keeps its length.
    std::vector<std::string> RecordSprites() {
        std::vector<std::string> names;
        for (engine::Image* image : base().GetToolPartImages()) names.push_back(image->sprite ? image->sprite->name : "?");
        return names;
    }
    // The number of the placed copy showing that sprite.
    int CopyShowing(const std::string& sprite) {
        // Unplaced copies are skipped, so a sprite left on a freed copy is not mistaken for a part
        // on the stage. When none matches, the failure is recorded and 1 is returned to let the
        // caller go on.
        for (int i = 1; i <= static_cast<int>(base().toolParts.size()); ++i)
            if (copy(i).isPlaced && copy(i).GetImage()->sprite->name == sprite) return i;
        ADD_FAILURE() << "no placed copy shows " << sprite;
        return 1;
    }
    // True when some recorded position lies within 0.001 of the point on both axes; which part it
    // belongs to is not checked.
    bool PlacedAt(Vector2 world) {
        for (Vector2 at : base().GetToolPartPositions())
            if (std::abs(at.x - world.x) < 1e-3f && std::abs(at.y - world.y) < 1e-3f) return true;
        return false;
    }

    // Over the base only; over the base and the edge; beside the base, touching a part at (0, 1.2);
    // over nothing.
    const Vector2 onBase{1.5f, 0}, onBaseAndEdge{2.2f, 0}, besideFirst{0, 2.1f}, nowhere{-6, 3};
    // With half a unit to each side, a part at (0, 1.2) covers y 0.7 to 1.7 and overlaps the base,
    // whose top is at 1. One at (0, 2.1) covers 1.6 to 2.6, so it touches that part but not the
    // base. At x 2.2 a part covers 1.7 to 2.7 and crosses the edge at 2.5, while at x 1.5 it ends
    // at 2 and stays clear. Changing one of these points can change what a drop touches.
    const Vector2 firstOnBase{0, 1.2f}, elsewhereOnBase{-1.5f, 0};
};

// Copies and twins are paired by index and share a name, so the parent is what tells them apart
// here: twins must sit in the holder, beside their template.
TEST_F(FreePlacementTest, TheBaseMakesItsCopiesAndTwinsOnceAndHidesTheTemplates) {
    LoadBase(3);
    ASSERT_EQ(base().toolParts.size(), 3u);
    ASSERT_EQ(base().toolPartPointers.size(), 3u);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(copy(i).object().name(), "Part" + std::to_string(i));
        EXPECT_EQ(base().toolPartPointers[i - 1]->object().name(), "Part" + std::to_string(i));
        EXPECT_EQ(base().toolPartPointers[i - 1]->transform().parent()->object().name(), "TwinHolder");
        EXPECT_FALSE(copy(i).GetImage()->enabled()) << "a free copy is hidden";
    }
    EXPECT_FALSE(ActiveObject("PartTemplate"));
    EXPECT_FALSE(ActiveObject("TwinTemplate"));
    EXPECT_FLOAT_EQ(Get<engine::Image>("BaseImage").alphaHitTestMinimumThreshold, 0.1f);
}

// Asks for 100000 copies and expects 10, with one log line about the cut. The scene is written out
// in full because LoadWorkshop would fail the test on a warning.
TEST_F(FreePlacementTest, ABaseMakesNoMoreCopiesThanATileShows) {
    engine::Log::Clear();
    LoadSceneText("Asking", R"({"objects": [{"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}],
        "children": [{"name": "Greedy", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "BaseSnapArea",
          "maxNumberOfToolParts": 100000, "toolPartTemplate": "Canvas/Copy", "toolCraftPointerTemplate": "Twin"}]},
          {"name": "Copy", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "ToolSnapPart"}]}]},
        {"name": "Twin", "components": [{"type": "PolygonCollider2D"}, {"type": "ToolPartPointer"}]}]})");
    EXPECT_EQ(Get<BaseSnapArea>("Greedy").toolParts.size(), 10u);
    EXPECT_EQ(engine::Log::Count("parts asked for, a tile shows 10 at most"), 1);
}

// The base and the part template are the same object here, so a copy of the template carries a
// base as well. If such a copy went on to make its own, the load would not end; reaching the log
// check is part of the test.
TEST_F(FreePlacementTest, ABaseInsideItsOwnTemplateMakesNoEndlessCopies) {
    engine::Log::Clear();
    LoadSceneText("Looping", R"({"objects": [{"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}],
        "children": [{"name": "Loop", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "ToolSnapPart"},
          {"type": "BaseSnapArea", "maxNumberOfToolParts": 2, "toolPartTemplate": "Canvas/Loop", "toolCraftPointerTemplate": "Twin"}]}]},
        {"name": "Twin", "components": [{"type": "PolygonCollider2D"}, {"type": "ToolPartPointer"}]}]})");
    EXPECT_EQ(engine::Log::Count("is inside a template of another base"), 2);
}

TEST_F(FreePlacementTest, APlacedPartShowsWhereTheFingerLetGoAndKeepsItsTwinsPlaceForTheRecord) {
    LoadBase();
    // The finger stays down after Carry, so the ghost can be looked at before the drop.
    Carry(ScreenOf("Flower"), ScreenOfWorldPoint(onBase));
    ASSERT_EQ(Ghosts(), 1);
    engine::Object* ghost = engine().FindObject("draggingPart");
    EXPECT_FLOAT_EQ(ghost->GetComponent<engine::CircleCollider2D>()->radius(), 0.5f) << "the collider's own default";
    EXPECT_TRUE(Shown("Flower")) << "the shelf part stays on its shelf";
    Finger(Kind::Up, ScreenOfWorldPoint(onBase));
    Step();

    EXPECT_TRUE(copy(1).isPlaced);
    EXPECT_TRUE(copy(1).isConnectedToBase);
    EXPECT_TRUE(copy(1).partIsOnStage);
    EXPECT_THAT(RecordSprites(), ::testing::ElementsAre("Red"));
    EXPECT_TRUE(PlacedAt(onBase)) << "the twin's place in its holder";
    const engine::Rect shown = Get<engine::RectTransform>("Part1").ScreenRect();
    EXPECT_NEAR(shown.center().x, ScreenOfWorldPoint(onBase).x, 0.01f);
    // The sprite is 100 canvas units wide and the canvas is scaled by 0.01, which makes one world
    // unit; on the screen that has to come out as 100 pixels.
    EXPECT_EQ(shown.width, 100);
    EXPECT_EQ(manager().partsPlaced, 1);
    EXPECT_EQ(base().numberOfToolPartsPlaced(), 1);
    EXPECT_TRUE(ActiveObject("Next"));
    EXPECT_TRUE(ActiveObject("Star"));
    EXPECT_EQ(manager().numberOfPartsDragged(), 0);
    EXPECT_EQ(Ghosts(), 0);
    EXPECT_EQ(engine::Log::Count("degenerate"), 0);
}

// What the dropped part's twin meets. PlacedTwin and UnplacedTwin aim at the same point and differ
// in whether a part is still placed there.
enum class Touches { Base, BaseAndEdge, PlacedTwin, UnplacedTwin, Nothing };

// One drop: where it lands, whether the part comes from the stage or the shelf, whether it stays,
// and how many fail sounds it adds.
struct TouchCase {
    const char* name;
    Touches touches;
    bool fromStage;
    bool stays;
    int failSounds;
};

class FreeDropTest : public FreePlacementTest, public ::testing::WithParamInterface<TouchCase> {
protected:
    Vector2 Target(Touches touches) {
        switch (touches) {
        case Touches::Base: return onBase;
        case Touches::BaseAndEdge: return onBaseAndEdge;
        // One target for both: the set-up in the test decides whether the neighbour is still
        // placed.
        case Touches::PlacedTwin:
        case Touches::UnplacedTwin: return besideFirst;
        case Touches::Nothing: return nowhere;
        }
        return nowhere;
    }
};

TEST_P(FreeDropTest, StaysExactlyWhenItsTwinTouchesTheBaseOrAPlacedPartAndNoEdge) {
    const TouchCase& c = GetParam();
    LoadBase();
    // The first Leaf on the base gives the later drop at (0, 2.1) a neighbour to touch.
    if (c.touches == Touches::PlacedTwin || c.touches == Touches::UnplacedTwin) FromShelf("Leaf", firstOnBase);
    // Puts a second part on the target itself and then clears the stage. Twins that have been used
    // but are no longer placed must not hold up a new part.
    if (c.touches == Touches::UnplacedTwin) {
        FromShelf("Leaf", besideFirst);
        ASSERT_EQ(base().numberOfToolPartsPlaced(), 2);
        base().ClearTheStage();
    }
    // Comes after any clearing, otherwise the part to be moved would be taken off as well.
    if (c.fromStage) FromShelf("Flower", elsewhereOnBase);
    // Counts are taken after the set-up, so the checks below see the effect of the last drag
    // alone.
    const int placedBefore = base().numberOfToolPartsPlaced(), stepsBefore = manager().partsPlaced;
    const int failsBefore = Played("partPlaced_fail");

    // The copy's number depends on the set-up: with a Leaf placed first, the Flower is the second
    // copy and not the first. Hence the search by sprite.
    if (c.fromStage) MoveCopy(CopyShowing("Red"), Target(c.touches));
    else FromShelf("Flower", Target(c.touches));

    EXPECT_EQ(PlacedAt(Target(c.touches)), c.stays);
    // Lifting a placed part frees its copy and a good drop fills one. Moving the single part
    // within the base gives 1 + 1 - 1 = 1, moving it to nowhere gives 1 + 0 - 1 = 0, and a good
    // drop from the shelf onto an empty base gives 0 + 1 = 1.
    EXPECT_EQ(base().numberOfToolPartsPlaced(), placedBefore + (c.stays ? 1 : 0) - (c.fromStage ? 1 : 0));
    // The manager's count rises with each drop that stays, also when the part was on the stage
    // before, and does not fall when a part is lifted off. It is therefore not the number of parts
    // on the stage.
    EXPECT_EQ(manager().partsPlaced - stepsBefore, c.stays ? 1 : 0);
    EXPECT_EQ(Played("partPlaced_fail") - failsBefore, c.failSounds);
    EXPECT_EQ(ActiveObject("Next"), base().numberOfToolPartsPlaced() > 0);
    EXPECT_EQ(ActiveObject("Star"), base().numberOfToolPartsPlaced() > 0);
    EXPECT_EQ(manager().numberOfPartsDragged(), 0);
    EXPECT_EQ(engine::Log::Count("This should not happen"), 0);
}

// Each kind of contact is tried from the shelf and from the stage. Whether the part stays is the
// same for both; the fail sound differs, as a refused part from the shelf plays it and one taken
// off the stage vanishes quietly.
INSTANTIATE_TEST_SUITE_P(Drops, FreeDropTest,
                         ::testing::Values(TouchCase{"BaseFromShelf", Touches::Base, false, true, 0},
                                           TouchCase{"BaseFromStage", Touches::Base, true, true, 0},
                                           TouchCase{"BaseAndEdgeFromShelf", Touches::BaseAndEdge, false, false, 1},
                                           TouchCase{"BaseAndEdgeFromStage", Touches::BaseAndEdge, true, false, 0},
                                           TouchCase{"PlacedTwinFromShelf", Touches::PlacedTwin, false, true, 0},
                                           TouchCase{"PlacedTwinFromStage", Touches::PlacedTwin, true, true, 0},
                                           TouchCase{"UnplacedTwinFromShelf", Touches::UnplacedTwin, false, false, 1},
                                           TouchCase{"UnplacedTwinFromStage", Touches::UnplacedTwin, true, false, 0},
                                           TouchCase{"NothingFromShelf", Touches::Nothing, false, false, 1},
                                           TouchCase{"NothingFromStage", Touches::Nothing, true, false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FreePlacementTest, RemovingTheFirstOfAChainOfThreeLeavesTheOthersInPlace) {
    LoadBase();
    FromShelf("Flower", firstOnBase);
    FromShelf("Leaf", besideFirst);
    // At y 3.0 the Bud covers 2.5 to 3.5 and overlaps the Leaf, which ends at 2.6, but neither the
    // Flower, which ends at 1.7, nor the base.
    FromShelf("Bud", {0, 3.0f});
    ASSERT_EQ(base().numberOfToolPartsPlaced(), 3);
    EXPECT_FALSE(copy(3).isConnectedToBase) << "the third hangs on the second only";
    // With the Flower gone, nothing links the other two to the base any more. They stay all the
    // same: contact is demanded when a part is dropped, not afterwards of those left behind.
    MoveCopy(1, nowhere);
    EXPECT_FALSE(copy(1).isPlaced);
    EXPECT_TRUE(copy(2).isPlaced);
    EXPECT_TRUE(copy(3).isPlaced);
    EXPECT_THAT(RecordSprites(), ::testing::ElementsAre("Blue", "Green"));
    // The size check is fatal because the next line indexes the list. The second copy had been
    // between two neighbours, so one link must remain, to the third.
    ASSERT_EQ(copy(2).connectedParts.size(), 1u) << "the removed part is gone from its neighbour's links";
    EXPECT_EQ(copy(2).connectedParts[0].Get(), &copy(3));
}

TEST_F(FreePlacementTest, TheRecordListsThePartsByCopyNotByTime) {
    LoadBase();
    FromShelf("Flower", elsewhereOnBase);
    FromShelf("Leaf", onBase);
    // Frees the first copy, which the Bud then takes. It was placed last but is listed first:
    // Green from copy 1, then Blue from copy 2. The positions must follow the same order, since
    // sprites and places are read as two separate lists.
    MoveCopy(1, nowhere);
    FromShelf("Bud", {0, 0});
    EXPECT_THAT(RecordSprites(), ::testing::ElementsAre("Green", "Blue"));
    const std::vector<Vector2> places = base().GetToolPartPositions();
    ASSERT_EQ(places.size(), 2u);
    EXPECT_NEAR(places[0].x, 0, 1e-4);
    EXPECT_NEAR(places[1].x, onBase.x, 1e-4);
}

TEST_F(FreePlacementTest, TenCrowdedPartsStayAndAnEleventhIsIgnoredSilently) {
    LoadBase();
    // Centres run from x 0 to 0.9, so the parts overlap heavily; the last one ends at 1.4 and
    // stays clear of the edge. Overlapping other parts is no reason to refuse a drop.
    for (int i = 0; i < 10; ++i) FromShelf(i % 2 ? "Leaf" : "Flower", {0.1f * static_cast<float>(i), 0});
    ASSERT_EQ(base().numberOfToolPartsPlaced(), 10);
    EXPECT_EQ(manager().partsPlaced, 10);
    FromShelf("Bud", {0, 0});
    EXPECT_EQ(base().numberOfToolPartsPlaced(), 10);
    EXPECT_EQ(manager().partsPlaced, 10);
    // Having no free copy is not treated as a bad drop: no sound, no ghost left over and no drag
    // still counted.
    EXPECT_EQ(Played("partPlaced_fail"), 0);
    EXPECT_THAT(RecordSprites(), ::testing::Not(::testing::Contains("Green")));
    EXPECT_EQ(manager().numberOfPartsDragged(), 0);
    EXPECT_EQ(Ghosts(), 0);
    EXPECT_EQ(engine::Log::Count("This should not happen"), 0);
}

// Taking away the last part has to undo what the first one brought, the Next button and its star,
// without the sound of a failed placement.
TEST_F(FreePlacementTest, TheOnlyPartMovedOffTheBaseIsGoneSilentlyAndNextHides) {
    LoadBase();
    FromShelf("Flower", onBase);
    ASSERT_TRUE(ActiveObject("Next"));
    MoveCopy(1, nowhere);
    EXPECT_FALSE(copy(1).isPlaced);
    EXPECT_FALSE(Shown("Part1"));
    EXPECT_TRUE(RecordSprites().empty());
    EXPECT_FALSE(ActiveObject("Next"));
    EXPECT_FALSE(ActiveObject("Star"));
    EXPECT_EQ(Played("partPlaced_fail"), 0);
}

TEST_F(FreePlacementTest, ClearingTakesEveryPartOff) {
    LoadBase();
    FromShelf("Flower", onBase);
    FromShelf("Leaf", elsewhereOnBase);
    // Clears through the base and not by dragging, yet the copies, the record and the Next button
    // must end up as if each part had been removed.
    base().ClearTheStage();
    EXPECT_EQ(base().numberOfToolPartsPlaced(), 0);
    EXPECT_TRUE(RecordSprites().empty());
    EXPECT_FALSE(Shown("Part1"));
    EXPECT_FALSE(Shown("Part2"));
    EXPECT_FALSE(ActiveObject("Next"));
    EXPECT_EQ(engine::Log::Count("This should not happen"), 0);
}

TEST_F(FreePlacementTest, AGhostBelongsToItsFingerAndASecondDragIsRefused) {
    LoadBase();
    FromShelf("Leaf", elsewhereOnBase);
    const Vector2 flower = ScreenOf("Flower");
    // The events are sent one by one, because the second finger has to press the same part before
    // the first has moved.
    Finger(Kind::Down, flower, 1);
    Finger(Kind::Down, flower, 2);
    Finger(Kind::Move, {flower.x + 30, flower.y}, 1);
    Finger(Kind::Move, ScreenOfWorldPoint(onBase), 1);
    Finger(Kind::Move, ScreenOfWorldPoint(nowhere), 2);
    // Carry leaves the third finger down, so three fingers are on the screen when the ghosts are
    // counted.
    Carry(ScreenOf("Part1"), ScreenOfWorldPoint(nowhere), 3);
    EXPECT_EQ(Ghosts(), 1) << "neither the second finger on the part nor a third on a placed copy starts a drag";
    EXPECT_TRUE(copy(1).isPlaced);
    Finger(Kind::Up, ScreenOfWorldPoint(nowhere), 2);
    Finger(Kind::Up, ScreenOfWorldPoint(nowhere), 3);
    Step();
    EXPECT_EQ(Ghosts(), 1) << "nor do their drops end the first finger's drag";
    EXPECT_EQ(base().numberOfToolPartsPlaced(), 1);
    // Only the drop by the finger that started the drag places the part, at that finger's point
    // and not where the others were lifted.
    Finger(Kind::Up, ScreenOfWorldPoint(onBase), 1);
    Step();
    EXPECT_EQ(base().numberOfToolPartsPlaced(), 2);
    EXPECT_TRUE(PlacedAt(onBase));
    EXPECT_EQ(Played("partPlaced_fail"), 0);
    EXPECT_EQ(manager().numberOfPartsDragged(), 0);
}

TEST_F(FreePlacementTest, ACancelledTouchEndsLikeADrop) {
    LoadBase();
    Carry(ScreenOf("Flower"), ScreenOfWorldPoint(onBase));
    // Cancel takes the place of Up: the part is still placed, and the ghost and the drag count are
    // cleaned up.
    Finger(Kind::Cancel, ScreenOfWorldPoint(onBase));
    Step();
    EXPECT_TRUE(PlacedAt(onBase));
    EXPECT_EQ(manager().numberOfPartsDragged(), 0);
    EXPECT_EQ(Ghosts(), 0);
}

TEST_F(FreePlacementTest, ATwinTakesTheSpritesShapeReplacingItsPathsQuietly) {
    LoadBase();
    FromShelf("Flower", onBase);
    // The collider of the first twin, held by reference while its copy is used, freed and used
    // again.
    const engine::PolygonCollider2D& twin = *base().toolPartPointers[0]->polygonCollider;
    EXPECT_EQ(twin.pathCount(), 1);
    FromShelf("Leaf", elsewhereOnBase);
    MoveCopy(1, nowhere);
    // The first copy is free again, so this Leaf reuses it and its twin is given a shape for the
    // second time. Paths that were added and not replaced would make the count 2.
    FromShelf("Leaf", onBase);
    EXPECT_EQ(twin.pathCount(), 1) << "a new shape replaces the old paths";
    EXPECT_EQ(engine::Log::Count("degenerate"), 0);
}

}  // namespace
