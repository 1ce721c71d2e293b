/*
 * Checks which of several overlapping draggables follows the finger, given that the one hit first
 * may pass the touch on to another. The first test runs a table of cases, each in a freshly loaded
 * world, and compares positions before and during a drag to see that the winner alone has moved.
 * The second follows two touches in a row through RaycastTarget, to show that a forward target
 * kept from the first does not mislead the second.
 */
#include <map>

#include <gtest/gtest.h>

#include "characters/Tuftkin.h"
#include "platform/log/Log.h"
#include "tests/core/objects/DragFixture.h"

namespace {

using test::Draggable;

// Uses the same 1x1 box and feet as a prop, so the heights of characters and props in a case
// compare directly by y.
std::string CharacterJson(const std::string& name, float x, float y, int order, const std::string& moreChildren = "") {
    return Draggable(
        {.name = name, .x = x, .y = y, .order = order, .kind = "Tuftkin", .objectType = "Tufkin", .moreChildren = moreChildren});
}

// A collider child, as an arm of a body, 0.7 above its parent.
const std::string kLimb = R"({"name": "Limb", "position": [0, 0.7], "components": [{"type": "BoxCollider2D", "size": [1, 1]}]})";

// Whether "Cup" is held, and by whom.
enum class CupHeld { no, byBrasko, byNobody };

// names lists the objects whose positions are followed, and winner must be one of them. A cup
// value other than no needs an object "Cup" in objects, and byBrasko needs a "Brasko" too.
struct SearchCase {
    const char* what;
    std::string objects;
    std::vector<std::string> names;
    std::string winner;
    CupHeld cup = CupHeld::no;
};

class DragTargetSearchTest : public test::DragFixture {
protected:
    // Has to run after the world is loaded, as it looks its objects up by name. For byNobody the
    // cup is attached but its currentHolder is left unset.
    void Hold(CupHeld held) {
        if (held == CupHeld::no) return;
        test::TestMovable& cup = Movable("Cup");
        cup.Attach(true, false, false);
        if (held == CupHeld::byBrasko) cup.currentHolder = engine().FindObject("Brasko")->GetComponent<Tuftkin>();
    }
};

// Every press is at (0, -2.4), where the boxes of a case overlap (a holder stands aside, at
// x = -3); the last is drawn in front.
TEST_F(DragTargetSearchTest, TheObjectLowestUnderTheFingerMovesWhicheverIsHitFirst) {
    // Two pairs need their numbers. Brasko and the crate at y = -3.2 have boxes ending at -2.7, so
    // the press at -2.4 meets just their limb, which spans -3 to -2: the character wins through
    // it, the crate does not. The cup at -2.2 counts at its holder's -2.5, which ties with a ball
    // at -2.5 and wins, but loses to a ball at -2.55.
    const std::vector<SearchCase> cases = {
        {"lower object drawn in front",
         Draggable({.name = "Back", .y = -2.3f}) + "," + Draggable({.name = "Front", .y = -2.6f, .order = 10}),
         {"Back", "Front"}, "Front"},
        {"lower object drawn behind",
         Draggable({.name = "Back", .y = -2.6f}) + "," + Draggable({.name = "Front", .y = -2.3f, .order = 10}),
         {"Back", "Front"}, "Back"},
        {"a body part counts as its character",
         CharacterJson("Brasko", 0, -3.2f, 0, kLimb) + "," + Draggable({.name = "Prop", .y = -2.3f, .order = 10}),
         {"Brasko", "Prop"}, "Brasko"},
        {"a collider child of a prop is not a body part",
         Draggable({.name = "Crate", .y = -3.2f, .moreChildren = kLimb}) + "," +
             Draggable({.name = "Prop", .y = -2.3f, .order = 10}),
         {"Crate", "Prop"}, "Prop"},
        {"a held prop counts at its holder's height and wins the tie",
         CharacterJson("Brasko", -3, -2.5f, 0) + "," + Draggable({.name = "Cup", .y = -2.2f, .order = 5}) + "," +
             Draggable({.name = "Ball", .y = -2.5f, .order = 10}),
         {"Brasko", "Cup", "Ball"}, "Cup", CupHeld::byBrasko},
        {"a held prop loses to an object lower than its holder",
         CharacterJson("Brasko", -3, -2.5f, 0) + "," + Draggable({.name = "Cup", .y = -2.2f, .order = 5}) + "," +
             Draggable({.name = "Ball", .y = -2.55f, .order = 10}),
         {"Brasko", "Cup", "Ball"}, "Ball", CupHeld::byBrasko},
        {"a held prop over its holder wins, drawn in front",
         CharacterJson("Brasko", 0, -2.5f, 0) + "," + Draggable({.name = "Cup", .y = -2.2f, .order = 5}),
         {"Brasko", "Cup"}, "Cup", CupHeld::byBrasko},
        {"a held prop over its holder wins, drawn behind",
         CharacterJson("Brasko", 0, -2.5f, 10) + "," + Draggable({.name = "Cup", .y = -2.2f, .order = 5}),
         {"Brasko", "Cup"}, "Cup", CupHeld::byBrasko},
        {"a held prop without a holder is ignored",
         Draggable({.name = "Cup", .y = -2.6f, .order = 5}) + "," + Draggable({.name = "Ball", .y = -2.3f, .order = 10}),
         {"Cup", "Ball"}, "Ball", CupHeld::byNobody},
    };
    for (const SearchCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The log count at the end of the loop is meant per case, so lines from earlier cases have
        // to go.
        engine::Log::Clear();
        LoadDrag(c.objects);
        Hold(c.cup);
        // Taken after Hold, so that a change made by attaching the cup is not mistaken for a drag.
        std::map<std::string, engine::Vector3> before;
        for (const std::string& name : c.names) before[name] = engine().FindObject(name)->transform().position();

        Press({0, -2.4f});
        MoveTo({-1, -2.4f});
        MoveTo({-3, -3});
        for (const std::string& name : c.names) {
            const engine::Vector3 now = engine().FindObject(name)->transform().position();
            if (name == c.winner) {
                // Winners start at x = 0, where the finger pressed, so their feet end at exactly
                // the finger's x.
                EXPECT_EQ(Feet(*engine().FindObject(name)->GetComponent<DraggableObject>()).x, -3) << name;
            } else {
                EXPECT_EQ(now, before[name]) << name << " stays";
            }
        }
        // Released only after the checks, which therefore see the objects as the drag left them,
        // before any landing.
        Release({-3, -3});
        EXPECT_EQ(engine::Log::Count("Workaround for firewood handling"), c.cup == CupHeld::byNobody ? 1 : 0);
    }
}

// B lies lowest under a tap on A; C lies above A and over its top only.
TEST_F(DragTargetSearchTest, AnObjectATouchWasOnceForwardedFromTakesALaterTouchForwardedToItItself) {
    // Boxes reach 0.5 up and down: B covers -3.5 to -2.5, A -3.1 to -2.1 and C -2.5 to -1.5. The
    // tap at -2.8 therefore meets A and B, and the later press at -2.3 meets A and C but not B.
    LoadDrag(Draggable({.name = "B", .y = -3}) + "," + Draggable({.name = "A", .y = -2.6f, .order = 5}) + "," +
             Draggable({.name = "C", .y = -2, .order = 10}));
    test::TestMovable& a = Movable("A");
    test::TestMovable& b = Movable("B");
    test::TestMovable& c = Movable("C");

    Tap({0, -2.8f});
    EXPECT_EQ(b.Count("BringToStartingLayer"), 1) << "the tap went on to B";
    EXPECT_EQ(a.Count("BringObjectInFront"), 0);
    // The target is still set after the tap, and this leftover is what the next touch has to cope
    // with.
    EXPECT_EQ(a.RaycastTarget(0), &b);

    Press({0, -2.3f});
    EXPECT_EQ(c.RaycastTarget(0), &a);
    // Had the old target stayed, A would hand the touch on to B, which is not even under the
    // finger.
    EXPECT_EQ(a.RaycastTarget(0), nullptr) << "A takes the touch C passes on";
    MoveTo({-1, -2.3f});
    MoveTo({-3, -3});
    EXPECT_EQ(Feet(a).x, -3);
    EXPECT_EQ(b.transform().position(), (engine::Vector3{0, -3, 0}));
    EXPECT_EQ(c.transform().position(), (engine::Vector3{0, -2, 0}));
    Release({-3, -3});
    EXPECT_EQ(c.RaycastTarget(0), nullptr) << "the end of the drag clears the forward target";
    // The tap raised no drag events, and neither B nor C appears, although C was hit and forwarded
    // the touch.
    EXPECT_EQ(dragEvents, (std::vector<std::string>{"A.start", "A.end"}));
    // Both calls come from loading: passing a touch on must not make C react to it.
    EXPECT_EQ(c.calls, (std::vector<std::string>{"SpecificObjectEnabled", "LoadSavedState"}));
}

}  // namespace
