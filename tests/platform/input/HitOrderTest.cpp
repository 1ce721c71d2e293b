/*
 * Checks the order in which RaycastAll lists what lies under the middle of the screen, front-most
 * first. The table cases load overlapping objects at the world origin and compare names; the
 * interface tests put a canvas panel over a sprite and also look at the fields of the hits and at
 * who receives the press. Objects must be loaded before a query, since it goes through the current
 * event system.
 */
#include <gmock/gmock.h>

#include "platform/input/EventSystem.h"
#include "tests/platform/input/TouchTestSupport.h"

namespace {

using test::Drawn;

std::vector<std::string> NamesUnderOrigin() {
    std::vector<std::string> names;
    // Pixel (960, 540) is where the world origin appears, the point the test objects are placed
    // on.
    for (const engine::TouchHit& hit : engine::EventSystem::current()->RaycastAll({960, 540})) names.push_back(hit.object->name());
    return names;
}

struct HitOrderCase {
    const char* name;
    std::string objects;
    std::string eventSystemFields;
    std::vector<std::string> frontToBack;
    friend void PrintTo(const HitOrderCase& c, std::ostream* os) { *os << c.name; }
};

class TouchHitOrderTest : public test::TouchTest, public ::testing::WithParamInterface<HitOrderCase> {};

TEST_P(TouchHitOrderTest, HitsComeFrontMostFirst) {
    LoadObjects(GetParam().objects, GetParam().eventSystemFields);
    EXPECT_EQ(NamesUnderOrigin(), GetParam().frontToBack);
}

// A collider with no renderer; `children` are more objects inside it.
std::string Plain(const std::string& name, const std::string& extra = "") {
    // extra goes inside the object after its component list, so it has to bring its own leading
    // comma.
    return R"({"name": ")" + name + R"(", "components": [{"type": "BoxCollider2D", "size": [4, 4]}])" + extra + "}";
}

// Part has no renderer and takes order 10 from Drawn above it, which puts it ahead of Five at
// order 5.
const std::string kParentRenderer =
    R"({"name": "Drawn", "components": [{"type": "SpriteRenderer", "sortingOrder": 10}], "children": [)" + Plain("Part") +
    "]}," + Drawn("Five", 0, 0, "Default", 5);
// Inside has order -50 of its own, but its group's 10 is what counts against Zero at 0.
const std::string kGroup =
    R"({"name": "Group", "components": [{"type": "SortingGroup", "sortingOrder": 10}], "children": [)" +
    Drawn("Inside", 0, 0, "Default", -50) + "]}," + Drawn("Zero", 0, 0, "Default", 0);

// Copies kParentRenderer and kGroup when it is initialised, so those have to stay above it. Drawn
// objects that tie come later-first, as in Second before First, while undrawn ones keep the
// hierarchy's order: GroundFirst, then GroundLast. The order 99 of a disabled renderer counts for
// nothing, and the mask removes OnHolder although its order 9 would put it in front.
const HitOrderCase kCases[] = {
    {"sorting_layers",
     Drawn("Back", 0, 0, "Background", 0) + "," + Drawn("Front", 0, 0, "Default", 0) + "," + Drawn("Lake", 0, 0, "Lake", 0),
     "",
     {"Front", "Lake", "Back"}},
    {"orders_in_a_layer",
     Drawn("Five", 0, 0, "Default", 5) + "," + Drawn("MinusOne", 0, 0, "Default", -1) + "," + Drawn("Zero", 0, 0, "Default", 0),
     "",
     {"Five", "Zero", "MinusOne"}},
    {"ties_later_in_the_hierarchy_in_front",
     Drawn("First", 0, 0, "Default", 0) + "," + Drawn("Second", 0, 0, "Default", 0),
     "",
     {"Second", "First"}},
    {"renderer_of_the_nearest_parent", kParentRenderer, "", {"Part", "Five"}},
    {"sorting_group_of_a_parent", kGroup, "", {"Inside", "Zero"}},
    {"undrawn_behind_every_drawn_one",
     Plain("GroundFirst") + "," + Drawn("FarBack", 0, 0, "Background", -100) + "," + Plain("GroundLast"),
     "",
     {"FarBack", "GroundFirst", "GroundLast"}},
    {"disabled_renderer_counts_as_undrawn",
     Plain("Ground") + "," + R"({"name": "Hidden", "components": [{"type": "BoxCollider2D"},
         {"type": "SpriteRenderer", "enabled": false, "sortingOrder": 99}]})" + "," + Drawn("Shown", 0, 0, "Background", 0),
     "",
     {"Shown", "Ground", "Hidden"}},
    {"event_mask_leaves_out_other_layers",
     R"({"name": "OnHolder", "layer": "Holder", "components": [{"type": "BoxCollider2D"}, {"type": "SpriteRenderer", "sortingOrder": 9}]},)" +
         Drawn("OnDefault", 0, 0, "Default", 0) + "," +
         R"({"name": "OnTuftkin", "layer": "Tuftkin", "components": [{"type": "BoxCollider2D"}]})",
     R"(, "eventMask": ["Default", "Tuftkin"])",
     {"OnDefault", "OnTuftkin"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, TouchHitOrderTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

class TouchInterfaceTest : public test::TouchTest {};

// A screen canvas with a 400x400 panel in the middle of the screen.
std::string Canvas(const std::string& panelFields) {
    // panelFields lands inside the Image component, so it must be empty or start with a comma.
    return R"({"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
        {"name": "Panel", "components": [{"type": "RectTransform", "sizeDelta": [400, 400]}, {"type": "Image")" +
           panelFields + "}]}]}";
}

TEST_F(TouchInterfaceTest, InterfaceElementsComeBeforeEveryCollider) {
    LoadObjects(Drawn("Sprite", 0, 0, "Default", 1000) + "," + Canvas(""));
    EXPECT_THAT(NamesUnderOrigin(), ::testing::ElementsAre("Panel", "Sprite"));
    const auto hits = engine::EventSystem::current()->RaycastAll({960, 540});
    EXPECT_TRUE(hits[0].isInterface);
    // An interface hit has no collider to refer to. index is the hit's place in the list, here 1
    // for the sprite.
    EXPECT_FALSE(hits[0].collider);
    EXPECT_EQ(hits[1].collider.Get(), engine().FindObject("Sprite")->GetComponent<engine::Collider2D>());
    EXPECT_EQ(hits[1].index, 1);
}

TEST_F(TouchInterfaceTest, InterfaceElementThatIsNoTouchTargetIsNotHit) {
    LoadObjects(Drawn("Sprite", 0, 0, "Default", 0) + "," + Canvas(R"(, "raycastTarget": false)"));
    EXPECT_THAT(NamesUnderOrigin(), ::testing::ElementsAre("Sprite"));
}

TEST_F(TouchInterfaceTest, InterfaceElementTakesThePressBeforeASpriteBehindIt) {
    LoadObjects(Drawn("Sprite", 0, 0, "Default", 0, test::Recorder("sprite")) + "," + Canvas(""));
    // A collider without a handler lets the press through to the next handler, but an interface
    // element stops it.
    Down({960, 540});
    Up({960, 540});
    EXPECT_THAT(TakeJournal(), ::testing::IsEmpty()) << "the panel takes the finger although it handles nothing";
}

}  // namespace
