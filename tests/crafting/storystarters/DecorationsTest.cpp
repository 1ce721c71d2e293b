/*
 * Drives the decoration step with simulated fingers and reads back the area's lists, its record,
 * the sounds and the dragged ghosts. A drop takes a free copy from the pool, and the copy's twin,
 * a collider in the world, then decides by touch whether it stays or goes back. That decision
 * comes after the drop itself, so tests step frames before they look, and some fit a clearing in
 * between. Canvas pictures and world colliders have to line up, at 100 pixels to the unit, for a
 * drop to land where it is seen.
 */
#include <cmath>
#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "crafting/storystarters/DecorationArea.h"
#include "crafting/storystarters/DecorationPart.h"
#include "crafting/storystarters/DecorationPointer.h"
#include "platform/app/Engine.h"
#include "platform/log/Log.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tests/crafting/storystarters/FreeStepFixture.h"

namespace {

using Kind = engine::FingerEvent::Kind;
using engine::Vector2;

// Gives no sizeDelta, so the picture keeps the default 100x100 pixels, one world unit a side. The
// x is in canvas pixels, and the shelf lies at y -400, well below the base.
std::string ShelfDecoration(const std::string& name, float x, const std::string& sprite) {
    return R"({"name": ")" + name + R"(", "components": [{"type": "RectTransform", "anchoredPosition": [)" + std::to_string(x) +
           R"(, -400]}, {"type": "Image", "sprite": ")" + sprite + R"("}, {"type": "DecorationPart"}]})";
}

// Three shelf decorations (red Bow, blue Heart, green Flag: 1x1-unit squares in the world) and the
// balloon's base picture over "Base", a 4x2-unit box from (-2, 0) to (2, 2); the stage edge, a
// trigger with StageEdge, runs up at x 2.5.
class DecorationsTest : public test::FreeStepFixture {
protected:
    // The first text goes on the canvas and the second into the world. BaseImage, 400x200 pixels
    // centred at (0, 100), spans x -200 to 200 and y 0 to 200, which at 100 pixels a unit is
    // exactly the box of "Base"; change one and the other must follow. `copies` is how many copies
    // the area makes from its template, not how many may be placed.
    void LoadDecorations(int copies = 10) {
        LoadWorkshop(ShelfDecoration("Bow", -700, "Red") + ", " + ShelfDecoration("Heart", -550, "Blue") + ", " +
                         ShelfDecoration("Flag", -400, "Green") + ", " + ClearButton() + R"(,
            {"name": "BaseImage", "components": [{"type": "RectTransform", "anchoredPosition": [0, 100], "sizeDelta": [400, 200]},
               {"type": "Image", "sprite": "Front"},
               {"type": "DecorationArea", "maxNumberOfDecorations": )" + std::to_string(copies) + R"(,
                "decorationTemplate": "MakingCanvas/Stage/DecorationTemplate", "decorationPointerTemplate": "TwinHolder/TwinTemplate"}]},
            {"name": "Stage", "components": [{"type": "RectTransform", "sizeDelta": [1920, 1080]}], "children": [
               {"name": "DecorationTemplate", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "DecorationPart"}]}]})",
                     R"({"name": "Base", "layer": "UI", "components": [{"type": "PolygonCollider2D", "paths": [[[-2, 0], [2, 0], [2, 2], [-2, 2]]]}]},
            {"name": "Edge", "layer": "UI", "components": [{"type": "EdgeCollider2D", "points": [[2.5, -3], [2.5, 5]], "isTrigger": true},
               {"type": "StageEdge"}]},
            {"name": "TwinHolder", "position": [0, 0, 1], "children": [{"name": "TwinTemplate", "layer": "UI",
               "components": [{"type": "SpriteRenderer"}, {"type": "PolygonCollider2D"}, {"type": "DecorationPointer"}]}]})");
    }

    DecorationArea& area() { return Get<DecorationArea>("BaseImage"); }
    // Copies are numbered from 1 and keep their number for good, whichever list they are on and
    // wherever they stand in it.
    DecorationPart& copy(int number) { return Get<DecorationPart>("Decoration" + std::to_string(number)); }
    void FromShelf(const std::string& decoration, Vector2 world, int finger = 0) {
        Drag(ScreenOf(decoration), ScreenOfWorldPoint(world), finger);
    }
    // Grasps the copy where it shows now, so it has to be placed first; a free copy is hidden.
    void MoveCopy(int number, Vector2 world) { Drag(ScreenOf("Decoration" + std::to_string(number)), ScreenOfWorldPoint(world)); }
    static int PlacingSounds() { return Played("toolBalloon_placeDecoration"); }
    std::vector<std::string> RecordSprites() {
        std::vector<std::string> names;
        // A missing sprite becomes "?", so the comparison fails with a readable list instead of
        // reading through null.
        for (const engine::SpritePtr& sprite : area().GetDecorationSprites()) names.push_back(sprite ? sprite->name : "?");
        return names;
    }
    // Looks for any decoration within a thousandth of a unit on both axes. Passing false leaves
    // out the base, whose place is in canvas pixels and could not be compared.
    bool PlacedAt(Vector2 world) {
        for (Vector2 at : area().GetDecorationPositions(false))
            if (std::abs(at.x - world.x) < 1e-3f && std::abs(at.y - world.y) < 1e-3f) return true;
        return false;
    }
    // Every copy is on exactly one of the two lists, and the placed count is the placed copies'.
    void ExpectCopiesAccountedFor() {
        // A multiset keeps duplicates, which the two checks below need. If Decoration1 were on
        // both lists and Decoration2 on neither, ten copies would still give ten names, and only
        // the count per name would show it.
        std::multiset<std::string> names;
        int placed = 0;
        for (const auto& list : {area().decorations, area().decorationsPool})
            for (const engine::Ref<DecorationPart>& entry : list) {
                names.insert(entry->object().name());
                if (entry->isPlaced) ++placed;
            }
        EXPECT_EQ(names.size(), static_cast<std::size_t>(area().maxNumberOfDecorations));
        for (const std::string& name : names) EXPECT_EQ(names.count(name), 1u) << name << " is listed twice";
        EXPECT_EQ(area().numberOfDecorationsPlaced(), placed);
        // Next follows the placed count: shown from the first decoration on, hidden again at zero.
        EXPECT_EQ(ActiveObject("Next"), placed > 0);
        EXPECT_EQ(engine::Log::Count("This should not happen"), 0);
    }
    // Each placed copy uses the twin made with it.
    void ExpectOwnTwins() {
        // Twins carry the same name as their copy, so names and the pointer back are both
        // compared; a twin swapped between two copies would fail here.
        for (const engine::Ref<DecorationPart>& entry : area().decorations) {
            ASSERT_TRUE(entry->decorationPointer);
            EXPECT_EQ(entry->decorationPointer->object().name(), entry->object().name());
            EXPECT_EQ(entry->decorationPointer->decoPartPointer.Get(), entry.Get());
        }
    }

    // A decoration reaches half a unit each way from these points. At x 2.2 it spans 1.7 to 2.7,
    // touching both the base, which ends at 2, and the edge at 2.5. At y 2.2 it spans 1.7 to 2.7
    // and overlaps the base's top at 2. At y 3.1 it starts at 2.6, clear of the base but 0.1 into
    // the one below it.
    const Vector2 onBase{1.2f, 1}, elsewhereOnBase{-1.2f, 1}, onBaseAndEdge{2.2f, 1}, firstOnBase{0, 2.2f},
        besideFirst{0, 3.1f}, nowhere{-6, 3};
};

TEST_F(DecorationsTest, TheAreaMakesItsCopiesAndTwinsOnceAndHidesTheTemplates) {
    LoadDecorations(3);
    ASSERT_EQ(area().decorationsPool.size(), 3u);
    ASSERT_EQ(area().decorationPointers.size(), 3u);
    EXPECT_TRUE(area().decorations.empty());
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(area().decorationsPool[i - 1]->object().name(), "Decoration" + std::to_string(i));
        EXPECT_EQ(area().decorationPointers[i - 1]->object().name(), "Decoration" + std::to_string(i));
        // Twins are made beside their template, so they stay in the world at the holder's depth
        // and never join the canvas.
        EXPECT_EQ(area().decorationPointers[i - 1]->transform().parent()->object().name(), "TwinHolder");
        EXPECT_FALSE(copy(i).GetImage()->enabled()) << "a free copy is hidden";
    }
    EXPECT_FALSE(ActiveObject("DecorationTemplate"));
    EXPECT_FALSE(ActiveObject("TwinTemplate"));
    EXPECT_FLOAT_EQ(Get<engine::Image>("BaseImage").alphaHitTestMinimumThreshold, 0.1f);
}

TEST_F(DecorationsTest, APlacedDecorationShowsWhereTheFingerLetGo) {
    LoadDecorations();
    // Carry leaves the finger down, so the ghost and its collider can be looked at before the
    // drop.
    Carry(ScreenOf("Bow"), ScreenOfWorldPoint(onBase));
    ASSERT_EQ(Ghosts(), 1);
    EXPECT_FLOAT_EQ(engine().FindObject("draggingPart")->GetComponent<engine::CircleCollider2D>()->radius(), 0.5f)
        << "the collider's own default";
    Finger(Kind::Up, ScreenOfWorldPoint(onBase));
    // The lift only starts the test of the twin; a frame has to pass before the copy counts as
    // placed.
    Step();
    EXPECT_TRUE(copy(1).isPlaced);
    EXPECT_TRUE(copy(1).isConnectedToBase);
    EXPECT_TRUE(PlacedAt(onBase));
    EXPECT_TRUE(Shown("Decoration1"));
    const engine::Rect shown = Get<engine::RectTransform>("Decoration1").ScreenRect();
    EXPECT_NEAR(shown.center().x, ScreenOfWorldPoint(onBase).x, 0.01f);
    EXPECT_EQ(shown.width, 100);
    EXPECT_EQ(PlacingSounds(), 1);
    EXPECT_EQ(Ghosts(), 0);
    ExpectCopiesAccountedFor();
    EXPECT_EQ(engine::Log::Count("Sound event not found"), 0);
}

// What lies under the drop. The two World values name something that only the scene behind has at
// that point.
enum class Lands { Base, BaseAndEdge, PlacedTwin, UnplacedTwin, Nothing, WorldBaseBehind, WorldEdgeBehindBase };

// One drop: where it lands and whether the decoration is expected to stay.
struct DropCase {
    const char* name;
    Lands lands;
    bool stays;
};

class DecorationDropTest : public DecorationsTest, public ::testing::WithParamInterface<DropCase> {};

// The paused world lies behind the workshop: its own "Base" behind empty stage and an edge behind
// the stage's base, on the world's layers. The workshop sees neither.
TEST_P(DecorationDropTest, StaysExactlyWhenItsTwinTouchesTheStagesBaseOrAPlacedDecorationAndNoEdge) {
    const DropCase& c = GetParam();
    // The world's box, 3 units wide around (-6, 3), covers `nowhere`, and its fence at x 1.2 runs
    // through the middle of `onBase`. A twin that saw the world would stay in the first place and
    // be thrown off in the second, the reverse of what is expected.
    LoadWorldBehind(R"({"name": "Base", "position": [-6, 3, 0], "components": [{"type": "BoxCollider2D", "size": [3, 3]}]},
        {"name": "Fence", "components": [{"type": "EdgeCollider2D", "points": [[1.2, -3], [1.2, 5]]}]})");
    LoadDecorations();
    if (c.lands == Lands::PlacedTwin || c.lands == Lands::UnplacedTwin) FromShelf("Heart", firstOnBase);
    // Places two and clears both, so the Bow is dropped where freed twins were in use a moment
    // ago. A twin whose copy is back in the pool must not hold up a new decoration.
    if (c.lands == Lands::UnplacedTwin) {
        FromShelf("Heart", besideFirst);
        ASSERT_EQ(area().numberOfDecorationsPlaced(), 2);
        Finger(Kind::Down, ScreenOf("Clear"));
        Finger(Kind::Up, ScreenOf("Clear"));
        ASSERT_EQ(area().numberOfDecorationsPlaced(), 0);
    }
    // The Hearts laid above have sounded and may still be placed, so the drop is judged by the
    // difference.
    const int placedBefore = area().numberOfDecorationsPlaced(), soundsBefore = PlacingSounds();
    const Vector2 target = c.lands == Lands::Base || c.lands == Lands::WorldEdgeBehindBase ? onBase
                           : c.lands == Lands::BaseAndEdge                                 ? onBaseAndEdge
                           : c.lands == Lands::PlacedTwin || c.lands == Lands::UnplacedTwin ? besideFirst
                                                                                            : nowhere;
    FromShelf("Bow", target);

    EXPECT_EQ(PlacedAt(target), c.stays);
    EXPECT_EQ(area().numberOfDecorationsPlaced(), placedBefore + (c.stays ? 1 : 0));
    EXPECT_EQ(PlacingSounds() - soundsBefore, 1) << "the placing sound plays at every drop, before the test";
    EXPECT_EQ(Played("partPlaced_fail"), 0);
    ExpectCopiesAccountedFor();
    ExpectOwnTwins();
}

INSTANTIATE_TEST_SUITE_P(Drops, DecorationDropTest,
                         ::testing::Values(DropCase{"Base", Lands::Base, true}, DropCase{"BaseAndEdge", Lands::BaseAndEdge, false},
                                           DropCase{"PlacedTwin", Lands::PlacedTwin, true},
                                           DropCase{"UnplacedTwin", Lands::UnplacedTwin, false},
                                           DropCase{"Nothing", Lands::Nothing, false},
                                           DropCase{"WorldBaseBehind", Lands::WorldBaseBehind, false},
                                           DropCase{"WorldEdgeBehindBase", Lands::WorldEdgeBehindBase, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DecorationsTest, TakingAwayTheDecorationAChainHangsOnLeavesTheOthersInPlace) {
    LoadDecorations();
    // A tower in steps of 0.9: Heart spans y 1.7 to 2.7, Bow 2.6 to 3.6 and Flag 3.5 to 4.5. Each
    // touches only its neighbours, and only Heart touches the base, which ends at 2.
    FromShelf("Heart", firstOnBase);
    FromShelf("Bow", besideFirst);
    FromShelf("Flag", {0, 4.0f});
    ASSERT_EQ(area().numberOfDecorationsPlaced(), 3);
    EXPECT_FALSE(copy(2).isConnectedToBase) << "the second hangs on the first only";
    // The first copy finds nothing to touch and returns to the pool. The others are not tested
    // again, so they stay although nothing links them to the base any more.
    MoveCopy(1, nowhere);
    EXPECT_FALSE(copy(1).isPlaced);
    EXPECT_TRUE(copy(2).isPlaced);
    EXPECT_TRUE(copy(3).isPlaced);
    // The second copy was linked to the first and the third; a link left to a pooled copy would
    // point at a decoration that is no longer there.
    ASSERT_EQ(copy(2).connectedBalloons.size(), 1u) << "the removed decoration is gone from its neighbour's links";
    EXPECT_EQ(copy(2).connectedBalloons[0].Get(), &copy(3));
    ExpectCopiesAccountedFor();
}

TEST_F(DecorationsTest, ADecorationDroppedAgainKeepsItsOwnTwinAndNewOnesAttachToAll) {
    LoadDecorations();
    FromShelf("Bow", onBase);
    FromShelf("Heart", {-2.2f, 1});
    FromShelf("Flag", firstOnBase);
    // Raises the first copy's top from y 1.5 to 2.1. The Bow dropped at y 2.55 starts at 2.05, so
    // it can hold only if the twin moved along with its copy.
    MoveCopy(1, {1.2f, 1.6f});
    ASSERT_EQ(area().numberOfDecorationsPlaced(), 3);
    ExpectOwnTwins();
    // Each new one touches only one of the three, off the base: the moved one, the one placed
    // before it and the one placed after it.
    FromShelf("Bow", {1.2f, 2.55f});
    // Spans x -3.5 to -2.5, so it misses the base, which starts at -2, and touches only the Heart
    // reaching out to -2.7.
    FromShelf("Bow", {-3.0f, 1});
    FromShelf("Bow", {0, 3.1f});
    EXPECT_EQ(area().numberOfDecorationsPlaced(), 6);
    ExpectOwnTwins();
    ExpectCopiesAccountedFor();
}

TEST_F(DecorationsTest, TheRecordListsTheBaseFirstThenTheDecorationsInDropOrder) {
    LoadDecorations();
    FromShelf("Bow", onBase);
    FromShelf("Heart", elsewhereOnBase);
    FromShelf("Flag", {0, 1});
    EXPECT_THAT(RecordSprites(), ::testing::ElementsAre("Front", "Red", "Blue", "Green"));
    // Picking up a placed copy and dropping it puts it on the list anew, at the end. Drop order is
    // therefore also the record's order.
    MoveCopy(1, {0.5f, 0.5f});
    EXPECT_THAT(RecordSprites(), ::testing::ElementsAre("Front", "Blue", "Green", "Red")) << "a moved decoration goes last";
    // With the base included, the first entry is in canvas pixels and the rest are in world units,
    // so the two kinds can't be compared with each other.
    const std::vector<Vector2> withBase = area().GetDecorationPositions(true);
    ASSERT_EQ(withBase.size(), 4u);
    EXPECT_NEAR(withBase[0].x, 0, 1e-4);
    EXPECT_NEAR(withBase[0].y, 100, 1e-4) << "the base picture's own place on its canvas";
    EXPECT_NEAR(withBase[3].x, 0.5f, 1e-4);
    EXPECT_EQ(area().GetDecorationPositions(false).size(), 3u);
    // The images leave out the base, unlike the sprites, so index 0 here matches index 1 of the
    // sprite list.
    ASSERT_EQ(area().GetDecorationImages().size(), 3u);
    EXPECT_EQ(area().GetDecorationImages()[0]->sprite->name, "Blue");
}

TEST_F(DecorationsTest, ClearingFivePlacedDecorationsFreesEveryCopy) {
    LoadDecorations();
    // The middles run from x -1.5 to 1.3 in steps of 0.7. Neighbours overlap, which is allowed,
    // and the last one ends at 1.8, short of the edge at 2.5.
    for (int i = 0; i < 5; ++i) FromShelf("Heart", {-1.5f + 0.7f * static_cast<float>(i), 1});
    ASSERT_EQ(area().numberOfDecorationsPlaced(), 5);
    ASSERT_TRUE(ActiveObject("Next"));
    // The tap goes through the button's bound action to the controller, which tells the area to
    // clear its stage.
    Finger(Kind::Down, ScreenOf("Clear"));
    Finger(Kind::Up, ScreenOf("Clear"));
    EXPECT_TRUE(area().decorations.empty());
    EXPECT_EQ(area().decorationsPool.size(), 10u);
    EXPECT_EQ(area().numberOfDecorationsPlaced(), 0);
    EXPECT_FALSE(ActiveObject("Next"));
    for (int i = 1; i <= 5; ++i) EXPECT_FALSE(Shown("Decoration" + std::to_string(i)));
    EXPECT_THAT(RecordSprites(), ::testing::ElementsAre("Front"));
    ExpectCopiesAccountedFor();
}

TEST_F(DecorationsTest, WithTenOnTheBaseAnEleventhIsIgnoredWhateverTheCopies) {
    // Twelve copies leave two free after ten drops, so the refusal below can only come from the
    // limit on placed decorations and not from an empty pool.
    LoadDecorations(12);
    for (int i = 0; i < 10; ++i) FromShelf(i % 2 ? "Heart" : "Bow", {-1.5f + 0.3f * static_cast<float>(i), 1});
    ASSERT_EQ(area().numberOfDecorationsPlaced(), 10);
    FromShelf("Flag", {0, 1});
    EXPECT_EQ(area().numberOfDecorationsPlaced(), 10);
    EXPECT_EQ(area().decorationsPool.size(), 2u);
    EXPECT_EQ(PlacingSounds(), 10) << "the eleventh is ignored before its placing sound";
    EXPECT_THAT(RecordSprites(), ::testing::Not(::testing::Contains("Green")));
    EXPECT_EQ(Ghosts(), 0);
    ExpectCopiesAccountedFor();
}

TEST_F(DecorationsTest, ADropWithNoFreeCopyLeftIsIgnored) {
    // The opposite case: three copies are used up long before ten are placed, so here it is the
    // empty pool that stops the fourth drop.
    LoadDecorations(3);
    for (int i = 0; i < 3; ++i) FromShelf("Bow", {-1.0f + static_cast<float>(i), 1});
    FromShelf("Flag", {0, 1});
    EXPECT_EQ(area().numberOfDecorationsPlaced(), 3);
    EXPECT_TRUE(area().decorationsPool.empty());
    EXPECT_EQ(PlacingSounds(), 3);
    EXPECT_THAT(RecordSprites(), ::testing::Not(::testing::Contains("Green")));
    ExpectCopiesAccountedFor();
}

TEST_F(DecorationsTest, AnotherFingerOnADecorationBeingCarriedStartsNothing) {
    LoadDecorations();
    const Vector2 bow = ScreenOf("Bow");
    Finger(Kind::Down, bow, 1);
    Finger(Kind::Move, {bow.x + 30, bow.y}, 1);
    // The second finger presses the same shelf picture while the first still carries from it. The
    // drag belongs to the finger that began it, so the other's moves and lift must change nothing.
    Finger(Kind::Down, bow, 2);
    Finger(Kind::Move, {bow.x + 40, bow.y}, 2);
    Finger(Kind::Move, ScreenOfWorldPoint(elsewhereOnBase), 2);
    EXPECT_EQ(Ghosts(), 1);
    Finger(Kind::Up, ScreenOfWorldPoint(elsewhereOnBase), 2);
    Step();
    EXPECT_EQ(area().numberOfDecorationsPlaced(), 0) << "the second finger's drop is nobody's";
    EXPECT_EQ(Ghosts(), 1) << "nor does it end the first finger's drag";
    Finger(Kind::Move, ScreenOfWorldPoint(onBase), 1);
    Finger(Kind::Up, ScreenOfWorldPoint(onBase), 1);
    Step();
    EXPECT_TRUE(PlacedAt(onBase));
    EXPECT_EQ(PlacingSounds(), 1);
    ExpectCopiesAccountedFor();
}

TEST_F(DecorationsTest, TwoFingersCarryTwoDecorationsAndDropThemInOneFrame) {
    LoadDecorations();
    const Vector2 bow = ScreenOf("Bow"), heart = ScreenOf("Heart");
    Finger(Kind::Down, bow, 1);
    Finger(Kind::Down, heart, 2);
    Finger(Kind::Move, ScreenOfWorldPoint(onBase), 1);
    Finger(Kind::Move, ScreenOfWorldPoint(elsewhereOnBase), 2);
    EXPECT_EQ(Ghosts(), 2) << "decorations are not kept to one drag at a time";
    // Both lifts are queued before the step, so one frame handles both drops and two twins are
    // under test together. The record must still follow the order of the lifts.
    engine::QueueFingerEvent(engine(), {Kind::Up, 1, ScreenOfWorldPoint(onBase)});
    engine::QueueFingerEvent(engine(), {Kind::Up, 2, ScreenOfWorldPoint(elsewhereOnBase)});
    Step(2);
    EXPECT_TRUE(PlacedAt(onBase));
    EXPECT_TRUE(PlacedAt(elsewhereOnBase));
    EXPECT_THAT(RecordSprites(), ::testing::ElementsAre("Front", "Red", "Blue"));
    EXPECT_EQ(PlacingSounds(), 2);
    EXPECT_EQ(Ghosts(), 0);
    ExpectCopiesAccountedFor();
    ExpectOwnTwins();
}

// A finger on "Clear" lets go in the frame of a drop, before the drop's test: the test is given up.
TEST_F(DecorationsTest, AClearingDuringATestGivesTheTestUp) {
    LoadDecorations();
    Carry(ScreenOf("Bow"), ScreenOfWorldPoint(onBase), 1);
    Finger(Kind::Down, ScreenOf("Clear"), 2);
    // Queue order matters: the drop takes copy 1 from the pool and the clearing puts it back
    // before its twin is tested. A test that still ran to its end would place a copy that is
    // already free.
    engine::QueueFingerEvent(engine(), {Kind::Up, 1, ScreenOfWorldPoint(onBase)});
    engine::QueueFingerEvent(engine(), {Kind::Up, 2, ScreenOf("Clear")});
    Step(2);
    EXPECT_FALSE(copy(1).isPlaced);
    EXPECT_TRUE(area().decorations.empty());
    // All ten are back, with copy 1 returned once and not a second time by its abandoned test.
    EXPECT_EQ(area().decorationsPool.size(), 10u);
    ExpectCopiesAccountedFor();
}

// With one copy, a drop after the clearing in the same frame takes the copy whose test was given
// up: only the new drop's test counts.
TEST_F(DecorationsTest, ACopyTakenAgainAfterAClearingIsTestedOnce) {
    LoadDecorations(1);
    Carry(ScreenOf("Bow"), ScreenOfWorldPoint(onBase), 1);
    Finger(Kind::Down, ScreenOf("Clear"), 2);
    Carry(ScreenOf("Heart"), ScreenOfWorldPoint(elsewhereOnBase), 3);
    // The only copy goes out for the Bow, comes back with the clearing and goes out again for the
    // Heart, all in one frame. If the Bow's test lived on, it would settle the same copy a second
    // time.
    engine::QueueFingerEvent(engine(), {Kind::Up, 1, ScreenOfWorldPoint(onBase)});
    engine::QueueFingerEvent(engine(), {Kind::Up, 2, ScreenOf("Clear")});
    engine::QueueFingerEvent(engine(), {Kind::Up, 3, ScreenOfWorldPoint(elsewhereOnBase)});
    Step(2);
    EXPECT_THAT(RecordSprites(), ::testing::ElementsAre("Front", "Blue"));
    EXPECT_TRUE(PlacedAt(elsewhereOnBase));
    EXPECT_EQ(area().decorations.size(), 1u);
    ExpectCopiesAccountedFor();
}

TEST_F(DecorationsTest, TheStageEdgeTakesOffAPlacedDecorationItReaches) {
    LoadDecorations();
    FromShelf("Bow", onBase);
    FromShelf("Heart", elsewhereOnBase);
    ASSERT_EQ(area().numberOfDecorationsPlaced(), 2);
    // The edge's own points lie at x 2.5, so moving the object to 1.2 - 2.5 = -1.3 stands it at x
    // 1.2, through the first copy. The second spans -1.7 to -0.7 and is not reached. No finger
    // takes part; the contact alone removes the copy.
    engine().FindObject("Edge")->transform().SetPosition({onBase.x - 2.5f, 0, 0});
    Step();
    EXPECT_FALSE(copy(1).isPlaced);
    EXPECT_FALSE(Shown("Decoration1"));
    EXPECT_TRUE(copy(2).isPlaced);
    EXPECT_THAT(RecordSprites(), ::testing::ElementsAre("Front", "Blue"));
    ExpectCopiesAccountedFor();
}

TEST_F(DecorationsTest, TheSandSculpturesDecorationsSoundTheirOwnPlacing) {
    LoadDecorations();
    // Set after loading and before the drop, so the sound has to be chosen from the controller's
    // tool at the drop, not when the area starts.
    controller().storystarterTool = WorldManager::StorystarterName::SandSculpture;
    FromShelf("Bow", onBase);
    EXPECT_EQ(Played("toolSandSculpture_placeDecoration"), 1);
    EXPECT_EQ(PlacingSounds(), 0);
}

}  // namespace
