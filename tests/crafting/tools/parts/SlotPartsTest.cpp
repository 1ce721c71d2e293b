/*
 * Drives parts from a shelf into a slot with simulated fingers and checks the pictures, sounds and
 * counters that follow. JSON strings describe two parts and two slots; LoadSlots loads them,
 * activates one slot and makes it the controller's current one, which has to happen before a drag
 * can land. The tests then press, move and release at stored screen points and read the outcome
 * from the images, the manager and the count of fail sounds. SlotDropTest runs single drops from a
 * table, while the other tests follow longer sequences, several fingers and cancelled touches.
 */
#include <gtest/gtest.h>

#include "crafting/tools/parts/ToolBasicPart.h"
#include "crafting/tools/parts/ToolPartSnapArea.h"
#include "platform/app/Engine.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/PhysicsLayers.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tests/crafting/tools/parts/PartsFixture.h"

namespace {

using Kind = engine::FingerEvent::Kind;

// Returns one JSON object without a trailing comma, so callers join the pieces with ", ".
// std::to_string turns -600 into -600.000000, which is valid JSON. The name and sprite go in
// unescaped and must hold no quotes or backslashes.
std::string Part(const std::string& name, engine::Vector2 at, const std::string& sprite) {
    return R"({"name": ")" + name + R"(", "components": [{"type": "RectTransform", "anchoredPosition": [)" +
           std::to_string(at.x) + ", " + std::to_string(at.y) + R"(]}, {"type": "Image", "sprite": ")" + sprite +
           R"("}, {"type": "ToolBasicPart"}]})";
}

// The slot is a child of its placeholder and gives no position of its own, so the two share a
// centre. With `at` = (300, 200) the slot's square covers x 200 to 400 and y 100 to 300, inside
// the placeholder's larger one.
std::string SlotAt(const std::string& name, engine::Vector2 at) {
    return R"({"name": ")" + name + R"(Outline", "components": [{"type": "RectTransform", "anchoredPosition": [)" +
           std::to_string(at.x) + ", " + std::to_string(at.y) + R"(], "sizeDelta": [300, 300]}, {"type": "Image", "enabled": false}],
       "children": [{"name": ")" + name + R"(", "layer": "UI", "components": [{"type": "RectTransform", "sizeDelta": [200, 200]},
          {"type": "Image", "enabled": false}, {"type": "ToolPartSnapArea"},
          {"type": "BoxCollider2D", "size": [200, 200], "isTrigger": true}]}]})";
}

// Two shelf parts (red A, blue B) and two slots; "Slot" is the current step's.
class SlotPartsTest : public test::PartsFixture {
protected:
    // Being active and being the controller's current area are separate conditions, and a drop is
    // refused when either is missing, so both are set here. The final-step flag decides whether
    // the star joins Next once the slot is filled.
    void LoadSlots(bool isFinalStep = false) {
        LoadWorkshop(Part("PartA", {-600, -300}, "Red") + ", " + Part("PartB", {-400, -300}, "Blue") + ", " +
                     SlotAt("Slot", {300, 200}) + ", " + SlotAt("OtherSlot", {300, -250}));
        slot().ToggleAreaActive(true);
        manager().currentSnapArea = &slot();
        manager().hasReachedFinalStep = isFinalStep;
        // Measured once, after loading: (360, 240), (560, 240) and (1260, 740). The points stay
        // good for a whole test because a ghost does the travelling, while the part's own picture
        // hides and reappears at the same shelf place.
        shelfA = ScreenOf("PartA");
        shelfB = ScreenOf("PartB");
        inSlot = ScreenOf("Slot");
    }

    ToolPartSnapArea& slot() { return Get<ToolPartSnapArea>("Slot"); }
    ToolBasicPart& part(const std::string& name) { return Get<ToolBasicPart>(name); }
    // A disabled image counts as empty even if it still holds a sprite, so this tells what is
    // visible and not what the component remembers.
    std::string SlotShows() {
        const engine::Image& image = Get<engine::Image>("Slot");
        return image.enabled() && image.sprite ? image.sprite->name : "";
    }

    engine::Vector2 shelfA, shelfB, inSlot;
    // The middle of the canvas, pixel (960, 540). The slot's nearest corner is (200, 100), about
    // 224 units away and well beyond the ghost's radius of 80, so a drop here is a miss.
    const engine::Vector2 nowhere = ScreenOfCanvasPoint({0, 0});
};

TEST_F(SlotPartsTest, TheGhostIsTheCarriedPictureOnTheInterfaceLayerLastUnderTheCanvasFollowingTheFinger) {
    LoadSlots();
    Carry(shelfA, ScreenOfCanvasPoint({-100, 50}));
    // Asserted because the last child of the canvas, read below, is the ghost only if there is
    // one.
    ASSERT_EQ(Ghosts(), 1);
    engine::Object* canvas = engine().FindObject("MakingCanvas");
    engine::Transform* last = canvas->transform().GetChild(canvas->transform().childCount() - 1);
    engine::Object& ghost = last->object();
    EXPECT_EQ(ghost.name(), "draggingPart") << "drawn in front of everything on the canvas";
    EXPECT_EQ(ghost.layer(), engine::PhysicsLayers::NameToLayer("UI"));
    // Canvas point (-100, 50) is world (-1, 0.5) after dividing by 100 and pixel (860, 590) after
    // adding (960, 540). Checking both ties the object's place in the world to the place where its
    // picture appears.
    EXPECT_NEAR(ghost.transform().position().x, -1, 1e-4) << "at the finger, in the world";
    EXPECT_NEAR(ghost.transform().position().y, 0.5f, 1e-4);
    const engine::Rect drawn = ghost.GetComponent<engine::RectTransform>()->ScreenRect();
    EXPECT_NEAR(drawn.center().x, 860, 0.01f) << "drawn where the object is";
    EXPECT_NEAR(drawn.center().y, 590, 0.01f);
    const auto* image = ghost.GetComponent<engine::Image>();
    EXPECT_EQ(image->sprite->name, "Red");
    EXPECT_FALSE(image->raycastTarget);
    EXPECT_EQ(drawn.width, 100) << "native size";
    const auto* body = ghost.GetComponent<engine::Rigidbody2D>();
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(body->isKinematic());
    EXPECT_TRUE(body->useFullKinematicContacts);
    // The circle reaches 30 units past the edge of the 100-wide picture, so a ghost can touch the
    // slot before its picture overlaps it.
    EXPECT_FLOAT_EQ(ghost.GetComponent<engine::CircleCollider2D>()->radius(), 80);
    EXPECT_FALSE(Shown("PartA")) << "the part's own picture hides while it is carried";
    EXPECT_EQ(manager().numberOfPartsDragged(), 1);
    Finger(Kind::Up, ScreenOfCanvasPoint({-100, 50}));
    Step();
    EXPECT_EQ(Ghosts(), 0);
    EXPECT_EQ(manager().numberOfPartsDragged(), 0);
}

TEST_F(SlotPartsTest, AGhostOverTheSlotTurnsThePlaceholderBlueUntilItLeaves) {
    LoadSlots();
    Carry(shelfA, inSlot);
    EXPECT_TRUE(slot().isPartInsideArea);
    EXPECT_EQ(Get<engine::Image>("SlotOutline").color, engine::Color(0, 0, 1, 1));
    // The finger stays down, so the return to white comes from the ghost leaving the slot and not
    // from a drop.
    Finger(Kind::Move, nowhere);
    Step();
    EXPECT_FALSE(slot().isPartInsideArea);
    EXPECT_EQ(Get<engine::Image>("SlotOutline").color, engine::Color(1, 1, 1, 1));
}

// Where the dragged part starts, where it is dropped and what the slot held.
enum class Origin { Shelf, Slot };
// SamePart puts A in the slot beforehand, which a drag with Origin::Slot needs in order to have
// something to pick up. OtherPart puts B there, so that A arrives at a taken slot.
enum class Held { Empty, SamePart, OtherPart };

struct DropCase {
    // Becomes the suffix of the test's name, so it must be unique in the table and made of
    // characters allowed in an identifier.
    const char* name;
    Origin origin;
    bool dropInSlot;
    Held held;
    bool isFinalStep;
    // Expected afterwards.
    const char* slotShows;  // "" for an empty slot
    bool partAOnShelf, partBOnShelf;
    // Counted over the tested drag alone; the drag that fills the slot beforehand is left out.
    int stepSounds, failSounds;
    bool partAIsOnStage;
    // Next needs a filled slot, the star a filled slot in the last step: ShelfIntoEmpty expects
    // Next alone, ShelfIntoEmptyLastStep both.
    bool nextShown, starShown;
};

// SlotPartsTest is already a gtest fixture, so the parameter comes through WithParamInterface;
// TestWithParam would bring in a second Test base.
class SlotDropTest : public SlotPartsTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(SlotDropTest, EndsWithTheSlotTheShelfTheSoundsAndNextAsExpected) {
    const DropCase& c = GetParam();
    LoadSlots(c.isFinalStep);
    if (c.held == Held::OtherPart) Drag(shelfB, inSlot);
    if (c.held == Held::SamePart) Drag(shelfA, inSlot);
    // Read after the preparing drag, which plays a step sound itself. In ShelfIntoTaken the total
    // ends at 2, but the difference is the expected 1.
    const int stepsBefore = manager().partsPlaced, failsBefore = Played("partPlaced_fail");

    Drag(c.origin == Origin::Shelf ? shelfA : inSlot, c.dropInSlot ? inSlot : nowhere);

    EXPECT_EQ(SlotShows(), c.slotShows);
    EXPECT_EQ(Shown("SlotOutline"), std::string(c.slotShows).empty()) << "the placeholder shows on an empty slot";
    EXPECT_EQ(Shown("PartA"), c.partAOnShelf);
    EXPECT_EQ(Shown("PartB"), c.partBOnShelf);
    EXPECT_EQ(manager().partsPlaced - stepsBefore, c.stepSounds);
    EXPECT_EQ(Played("partPlaced_fail") - failsBefore, c.failSounds);
    EXPECT_EQ(part("PartA").partIsOnStage, c.partAIsOnStage);
    EXPECT_EQ(ActiveObject("Next"), c.nextShown);
    EXPECT_EQ(ActiveObject("Star"), c.starShown);
    EXPECT_EQ(manager().numberOfPartsDragged(), 0);
    EXPECT_EQ(Ghosts(), 0);
    EXPECT_EQ(slot().isPartPlaced, !std::string(c.slotShows).empty());
}

// ShelfBesideTaken and SlotOut both miss in the last step but end differently. In the first, B
// never left the slot, so Next and the star stay and A's miss sounds. In the second, the slot
// loses its part, so both hide, and A returns to the shelf silently because it came from the
// stage.
INSTANTIATE_TEST_SUITE_P(
    Drops, SlotDropTest,
    ::testing::Values(
        DropCase{"ShelfIntoEmpty", Origin::Shelf, true, Held::Empty, false, "Red", false, true, 1, 0, true, true, false},
        DropCase{"ShelfIntoEmptyLastStep", Origin::Shelf, true, Held::Empty, true, "Red", false, true, 1, 0, true, true, true},
        DropCase{"ShelfBesideEmpty", Origin::Shelf, false, Held::Empty, false, "", true, true, 0, 1, false, false, false},
        DropCase{"ShelfIntoTaken", Origin::Shelf, true, Held::OtherPart, false, "Red", false, true, 1, 0, true, true, false},
        DropCase{"ShelfBesideTaken", Origin::Shelf, false, Held::OtherPart, true, "Blue", true, false, 0, 1, false, true, true},
        DropCase{"SlotBackIn", Origin::Slot, true, Held::SamePart, true, "Red", false, true, 1, 0, true, true, true},
        DropCase{"SlotOut", Origin::Slot, false, Held::SamePart, true, "", true, true, 0, 0, false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SlotPartsTest, InTheLastStepNextAndItsStarHideWhileThePartIsOutOfTheSlot) {
    LoadSlots(true);
    Drag(shelfA, inSlot);
    ASSERT_TRUE(ActiveObject("Star"));
    // Canvas (300, 50) lies 50 units below the slot's square. The finger is still down here, so
    // Next and the star must hide at the pick-up, without waiting for the drop.
    Carry(inSlot, ScreenOfCanvasPoint({300, 50}));
    EXPECT_FALSE(ActiveObject("Next"));
    EXPECT_FALSE(ActiveObject("Star"));
    EXPECT_TRUE(Shown("SlotOutline"));
    Finger(Kind::Move, inSlot);
    Finger(Kind::Up, inSlot);
    EXPECT_TRUE(ActiveObject("Next"));
    EXPECT_TRUE(ActiveObject("Star"));
    EXPECT_EQ(manager().partsPlaced, 2) << "the step sound again";
}

// The first drop removes the ghost while it is over the slot. Had isPartInsideArea stayed true,
// B's release at the middle of the canvas would count as a hit and replace A.
TEST_F(SlotPartsTest, ADropInTheSlotDoesNotMakeALaterDropElsewhereSnapIn) {
    LoadSlots();
    Drag(shelfA, inSlot);
    ASSERT_EQ(SlotShows(), "Red");
    Drag(shelfB, nowhere);
    EXPECT_FALSE(slot().isPartInsideArea);
    EXPECT_EQ(SlotShows(), "Red");
    EXPECT_TRUE(Shown("PartB"));
    EXPECT_EQ(Played("partPlaced_fail"), 1);
}

TEST_F(SlotPartsTest, OnlyGhostsCountOverTheSlotNotWhatElseLiesUnderIt) {
    LoadSlots();
    // The plant's base takes a new shape under its slot while the slot is active.
    engine::Object* base = engine().CreateObject("Base");
    // Same layer as the slot, and world (3, 2) is canvas (300, 200), the slot's own centre.
    // Neither layer nor distance can therefore keep this collider from counting.
    base->SetLayer(engine::PhysicsLayers::NameToLayer("UI"));
    base->AddComponent<engine::BoxCollider2D>();
    base->transform().SetPosition({3, 2, 0});
    Step(2);
    EXPECT_FALSE(slot().isPartInsideArea);
    Drag(shelfA, nowhere);
    EXPECT_EQ(SlotShows(), "");
    EXPECT_TRUE(Shown("PartA"));
}

TEST_F(SlotPartsTest, APartBackOnItsShelfThroughAReplacementOrAClearingMissesSilentlyOnce) {
    LoadSlots();
    Drag(shelfA, inSlot);
    Drag(shelfB, inSlot);
    ASSERT_TRUE(Shown("PartA")) << "replaced, it shows on its shelf again";
    // A's on-stage mark outlives its replacement by B. The first miss uses it up without a sound,
    // and the second is an ordinary miss from the shelf.
    Drag(shelfA, nowhere);
    EXPECT_EQ(Played("partPlaced_fail"), 0) << "it still counts as from the stage";
    Drag(shelfA, nowhere);
    EXPECT_EQ(Played("partPlaced_fail"), 1);

    slot().ClearTheStage();
    EXPECT_TRUE(Shown("PartB"));
    EXPECT_FALSE(slot().isAreaActive);
    EXPECT_FALSE(Shown("SlotOutline"));
    EXPECT_FALSE(ActiveObject("Next"));
    Drag(shelfB, nowhere);
    EXPECT_EQ(Played("partPlaced_fail"), 1) << "cleared from the slot, its next miss is silent too";
}

TEST_F(SlotPartsTest, AnInactiveSlotTakesNoPartAndCannotBeEmptied) {
    LoadSlots();
    Drag(shelfA, inSlot);
    slot().ToggleAreaActive(false);
    EXPECT_FALSE(Shown("SlotOutline"));
    Drag(inSlot, nowhere);
    EXPECT_EQ(SlotShows(), "Red") << "the finished step keeps its part on show";
    // The controller still points at this slot, so the refusal comes from the inactive area alone.
    Drag(shelfB, inSlot);
    EXPECT_EQ(SlotShows(), "Red");
    EXPECT_TRUE(Shown("PartB"));
}

TEST_F(SlotPartsTest, ADropWithNoCurrentSlotGoesBackToTheShelfWithTheFailSound) {
    LoadSlots();
    // The slot itself stays active under the ghost; without a current area the controller has
    // nowhere to put the part.
    manager().currentSnapArea = nullptr;
    Drag(shelfA, inSlot);
    EXPECT_TRUE(Shown("PartA"));
    EXPECT_EQ(SlotShows(), "");
    EXPECT_EQ(Played("partPlaced_fail"), 1);
    EXPECT_EQ(manager().numberOfPartsDragged(), 0);
}

TEST_F(SlotPartsTest, AGhostBelongsToItsFingerAnotherFingersMovesAndDropsAreIgnored) {
    LoadSlots();
    // Both fingers press the part; the first one to move carries it.
    Finger(Kind::Down, shelfA, 1);
    Finger(Kind::Down, shelfA, 2);
    // A move of 30 pixels starts the drag while still inside the 100-pixel picture, which makes
    // finger 1 the owner before either finger goes elsewhere.
    Finger(Kind::Move, {shelfA.x + 30, shelfA.y}, 1);
    Finger(Kind::Move, inSlot, 1);
    Finger(Kind::Move, nowhere, 2);
    Step();
    EXPECT_EQ(Ghosts(), 1);
    EXPECT_TRUE(slot().isPartInsideArea) << "the second finger did not move the ghost away";
    Finger(Kind::Up, nowhere, 2);
    Step();
    EXPECT_EQ(Ghosts(), 1) << "nor did it drop it";
    EXPECT_EQ(manager().numberOfPartsDragged(), 1);
    Finger(Kind::Up, inSlot, 1);
    EXPECT_EQ(SlotShows(), "Red");
    EXPECT_EQ(manager().numberOfPartsDragged(), 0);
    EXPECT_EQ(Played("partPlaced_fail"), 0);
}

TEST_F(SlotPartsTest, ASecondFingerCannotDragFromTheShelfOrOutOfTheSlotWhileAPartIsCarried) {
    // The last step is used so that the star, too, would show if the second finger had emptied the
    // slot.
    LoadSlots(true);
    Drag(shelfA, inSlot);
    Carry(shelfB, nowhere, 1);
    ASSERT_EQ(manager().numberOfPartsDragged(), 1);
    Carry(inSlot, nowhere, 2);
    EXPECT_EQ(SlotShows(), "Red") << "the slot's part stays";
    EXPECT_TRUE(slot().isPartPlaced);
    EXPECT_TRUE(ActiveObject("Next"));
    EXPECT_TRUE(ActiveObject("Star"));
    EXPECT_EQ(Ghosts(), 1);
    Finger(Kind::Up, nowhere, 2);
    Finger(Kind::Up, nowhere, 1);
    Step();
    EXPECT_EQ(manager().numberOfPartsDragged(), 0);
    EXPECT_EQ(SlotShows(), "Red");

    // The opposite order: A is now out of the slot on finger 1, and finger 2 tries to take B from
    // the shelf.
    Carry(inSlot, nowhere, 1);
    Carry(shelfB, inSlot, 2);
    EXPECT_EQ(Ghosts(), 1) << "nor from the shelf while a part is out of the slot";
    EXPECT_TRUE(Shown("PartB"));
}

// A cancel is judged by where the ghost is: over the slot the part is placed, elsewhere it goes
// back to the shelf with the fail sound.
TEST_F(SlotPartsTest, ACancelledTouchEndsLikeADrop) {
    LoadSlots();
    Carry(shelfA, inSlot);
    Finger(Kind::Cancel, inSlot);
    Step();
    EXPECT_EQ(SlotShows(), "Red");
    EXPECT_EQ(manager().numberOfPartsDragged(), 0);
    EXPECT_EQ(Ghosts(), 0);
    Carry(shelfB, nowhere);
    Finger(Kind::Cancel, nowhere);
    EXPECT_TRUE(Shown("PartB"));
    EXPECT_EQ(Played("partPlaced_fail"), 1);
    EXPECT_EQ(manager().numberOfPartsDragged(), 0);
}

}  // namespace
