/*
 * Checks the order in which sprites are drawn, from back to front. Small helpers build scene text,
 * the sprites found in the engine are sorted by their draw key, and the resulting names are
 * compared with the expected list. The cases cover sorting layers, order within a layer, ties, and
 * groups that sort as one unit.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "platform/render/DrawOrder.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/support/EngineFixture.h"

namespace {

struct DrawOrderCase {
    const char* name;
    // Only points at the text, so the string behind it must live as long as the case.
    const char* objects;  // the scene's object list
    std::vector<std::string> backToFront;
};

class DrawOrderTest : public test::EngineFixture, public ::testing::WithParamInterface<DrawOrderCase> {
protected:
    std::vector<std::string> BackToFront() {
        // Made anew on each call, after the scenes are loaded, so that it works from the objects
        // present now.
        const engine::DrawOrder order(engine());
        auto renderers = engine().FindObjectsOfType<engine::SpriteRenderer>();
        // The sort is stable, so renderers with equal keys would stay in the order in which they
        // were found.
        std::stable_sort(renderers.begin(), renderers.end(),
                         [&](auto* a, auto* b) { return order.KeyOf(*a) < order.KeyOf(*b); });
        std::vector<std::string> names;
        for (auto* r : renderers) names.push_back(r->object().name());
        return names;
    }
};

// A renderer object: name, layer, order, children.
std::string R(const std::string& name, const std::string& layer, int order, const std::string& children = "",
              const std::string& extra = "") {
    return R"({"name": ")" + name + R"(", "components": [{"type": "SpriteRenderer", "sortingLayerName": ")" + layer +
           R"(", "sortingOrder": )" + std::to_string(order) + "}" + extra + "]" +
           (children.empty() ? "" : R"(, "children": [)" + children + "]") + "}";
}
// A group object has no SpriteRenderer of its own, so its name does not turn up in the sorted
// list.
std::string Group(const std::string& name, const std::string& layer, int order, const std::string& children) {
    return R"({"name": ")" + name + R"(", "components": [{"type": "SortingGroup", "sortingLayerName": ")" + layer +
           R"(", "sortingOrder": )" + std::to_string(order) + R"(}], "children": [)" + children + "]}";
}

const std::string kLayers = R("Front", "Default", 0) + "," + R("Back", "Background", 0) + "," + R("Play", "Playground", 0) +
                            "," + R("Water", "Lake", 0) + "," + R("House", "HouseFront", 0);
const std::string kOrders = R("Five", "Default", 5) + "," + R("MinusOne", "Default", -1) + "," + R("Zero", "Default", 0);
// These sprites share one layer and order, so only the hierarchy is left to decide: a parent, then
// its children in turn, then its next sibling.
const std::string kTies = R("Parent", "Default", 0, R("FirstChild", "Default", 0) + "," + R("SecondChild", "Default", 0)) +
                          "," + R("Later", "Default", 0);
// High has order 100, yet it is drawn before Between with order 1, because outside the group only
// the order of the group counts, which is 0.
const std::string kGroup = Group("Group", "Default", 0, R("High", "Default", 100) + "," + R("Low", "Default", -5)) + "," +
                           R("Between", "Default", 1);
// Default is in front of Lake, but Inside is drawn behind OnLake since its group is on Background.
const std::string kGroupLayer = R("OnLake", "Lake", 0) + "," + Group("Behind", "Background", 0, R("Inside", "Default", 50));
// Within Outer, the group Inner counts as 2 and OuterChild as 1, so InnerChild comes last in spite
// of its -100. Outside has -1 against the 0 of Outer and comes first.
const std::string kNested = Group("Outer", "Default", 0,
                                  Group("Inner", "Default", 2, R("InnerChild", "Default", -100)) + "," +
                                      R("OuterChild", "Default", 1)) +
                            "," + R("Outside", "Default", -1);
// Counted as Default, Nowhere has order 0 and falls just before DefaultOne with 1. Play has order
// 5 but stays behind both because its layer is further back.
const std::string kUnknownLayer = R("Nowhere", "NoSuchLayer", 0) + "," + R("DefaultOne", "Default", 1) + "," +
                                  R("Play", "Playground", 5);
// If the disabled group still counted, Freed would be placed by 10 and come after Mid. By its own
// -3 it comes first.
const std::string kDisabledGroup =
    R"({"name": "Off", "components": [{"type": "SortingGroup", "enabled": false, "sortingOrder": 10}], "children": [)" +
    R("Freed", "Default", -3) + "]}," + R("Mid", "Default", 0);

// The pointers from c_str() stay valid because the strings are constants at namespace scope. They
// must stay defined above this table, since it is filled in the order of definition.
const DrawOrderCase kCases[] = {
    {"LayersFollowTheSettingsFile", kLayers.c_str(), {"Back", "House", "Water", "Play", "Front"}},
    {"OrderInLayer", kOrders.c_str(), {"MinusOne", "Zero", "Five"}},
    {"TiesFollowTheHierarchy", kTies.c_str(), {"Parent", "FirstChild", "SecondChild", "Later"}},
    {"GroupSortsAsOneUnit", kGroup.c_str(), {"Low", "High", "Between"}},
    {"GroupUsesItsOwnLayer", kGroupLayer.c_str(), {"Inside", "OnLake"}},
    {"NestedGroups", kNested.c_str(), {"Outside", "OuterChild", "InnerChild"}},
    {"UnknownLayerCountsAsDefault", kUnknownLayer.c_str(), {"Play", "Nowhere", "DefaultOne"}},
    {"DisabledGroupDoesNotGroup", kDisabledGroup.c_str(), {"Freed", "Mid"}},
};

TEST_P(DrawOrderTest, BackToFront) {
    LoadSceneText("Order", std::string(R"({"objects": [)") + GetParam().objects + "]}");
    EXPECT_THAT(BackToFront(), ::testing::ElementsAreArray(GetParam().backToFront));
}

INSTANTIATE_TEST_SUITE_P(Cases, DrawOrderTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Uses the parameterised fixture as a plain one, so it must not call GetParam(). Both sprites have
// the same layer and order, which leaves the load order to decide.
TEST_F(DrawOrderTest, ScenesSortInLoadOrderOnTies) {
    LoadSceneText("First", "{\"objects\": [" + R("FromFirst", "Default", 0) + "]}");
    LoadSceneText("Second", "{\"objects\": [" + R("FromSecond", "Default", 0) + "]}");
    EXPECT_THAT(BackToFront(), ::testing::ElementsAre("FromFirst", "FromSecond"));
}

}  // namespace
