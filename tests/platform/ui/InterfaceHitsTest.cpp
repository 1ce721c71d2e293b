/*
 * Checks which interface elements lie under a screen point and in what order they are reported.
 * Scenes are put together as JSON text: Element writes one image, Canvas wraps a comma-separated
 * run of them, and LoadSceneText loads the result. Canvases without a mode of their own on the
 * 1920x1080 screen make scene units equal pixels, so the points asked for can be read straight off
 * the element rectangles.
 */
#include <gmock/gmock.h>

#include "platform/render/SpriteDecoding.h"
#include "platform/ui/Image.h"
#include "platform/ui/InterfaceHits.h"
#include "tests/support/EngineFixture.h"

namespace {

// An image element: name, bottom-left corner and size on the 1920x1080 screen, extra Image fields.
std::string Element(const std::string& name, float x, float y, float w, float h, const std::string& image = "",
                    const std::string& more = "") {
    // The extra texts are pasted in as they are, so each must begin with a comma: image lands
    // inside the Image component's braces, more after them in the list of components. With anchors
    // and pivot all at zero, x and y are the bottom-left corner measured from the parent's.
    return R"({"name": ")" + name + R"(", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0],
        "pivot": [0, 0], "anchoredPosition": [)" + std::to_string(x) + ", " + std::to_string(y) + R"(], "sizeDelta": [)" +
           std::to_string(w) + ", " + std::to_string(h) + R"(]}, {"type": "Image")" + image + "}" + more + "]}";
}

std::string Canvas(const std::string& name, int order, const std::string& children) {
    return R"({"name": ")" + name + R"(", "components": [{"type": "RectTransform"}, {"type": "Canvas", "sortingOrder": )" +
           std::to_string(order) + R"(}], "children": [)" + children + "]}";
}

class InterfaceHitsTest : public test::EngineFixture {
protected:
    // Keeps the order of the hits, front-most first, so that tests can compare whole lists.
    std::vector<std::string> NamesAt(float x, float y) {
        std::vector<std::string> names;
        for (const auto& hit : engine::InterfaceElementsAt(engine(), {x, y})) names.push_back(hit.object->name());
        return names;
    }
};

TEST_F(InterfaceHitsTest, FrontMostFirstAcrossAndWithinCanvases) {
    LoadSceneText("Ui", R"({"objects": [)" +
                            Canvas("Top", 5, Element("TopPanel", 0, 0, 500, 500)) + "," +
                            Canvas("Low", 0, Element("Back", 0, 0, 500, 500) + "," + Element("Front", 100, 100, 100, 100)) +
                            "]}");
    // All three rectangles hold this point. TopPanel leads by its sorting order, 5 against 0,
    // although its canvas comes first in the scene; within Low the later sibling, Front, lies over
    // Back. At (50, 50) Front drops out because it starts at 100.
    EXPECT_THAT(NamesAt(150, 150), ::testing::ElementsAre("TopPanel", "Front", "Back"));
    EXPECT_THAT(NamesAt(50, 50), ::testing::ElementsAre("TopPanel", "Back"));
    EXPECT_THAT(NamesAt(700, 700), ::testing::IsEmpty());
}

TEST_F(InterfaceHitsTest, OnlyTouchTargetsOfActiveEnabledElementsAreHit) {
    // The three elements share one rectangle, so only their settings can decide which are hit.
    LoadSceneText("Ui", R"({"objects": [)" +
                            Canvas("C", 0, Element("Target", 0, 0, 100, 100) + "," +
                                               Element("NotTarget", 0, 0, 100, 100, R"(, "raycastTarget": false)") + "," +
                                               Element("Button", 0, 0, 100, 100, "", R"(, {"type": "Button"})")) +
                            "]}");
    const auto hits = engine::InterfaceElementsAt(engine(), {50, 50});
    ASSERT_EQ(hits.size(), 2u);
    // Button is the last sibling and so in front; NotTarget, between the two, is passed over.
    EXPECT_EQ(hits[0].object->name(), "Button");
    ASSERT_TRUE(hits[0].button);
    EXPECT_EQ(hits[1].object->name(), "Target");
    EXPECT_EQ(hits[1].button, nullptr);
    engine().FindObject("Button")->SetActive(false);
    EXPECT_THAT(NamesAt(50, 50), ::testing::ElementsAre("Target"));
}

TEST_F(InterfaceHitsTest, AlphaThresholdIgnoresClearParts) {
    // Left half opaque, right half clear.
    auto t = std::make_shared<engine::Texture>();
    t->Resize(10, 10);
    // Sets only the alpha byte, the fourth of each pixel, in columns 0 to 4: pixel (4, 0) has its
    // alpha at (0 * 10 + 4) * 4 + 3 = 19.
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 5; ++x) t->rgba[(y * 10 + x) * 4 + 3] = 255;
    engine().sprites().Add(engine::MakeSprite("Half", t));
    LoadSceneText("Ui", R"({"objects": [)" +
                            Canvas("C", 0, Element("Strict", 0, 0, 100, 100, R"(, "sprite": "Half", "alphaHitTestMinimumThreshold": 0.5)") +
                                               "," + Element("Loose", 200, 0, 100, 100, R"(, "sprite": "Half")")) +
                            "]}");
    // The sprite's 10 columns are spread over 100 units, so x = 25 falls in opaque column 2 and x
    // = 75 in clear column 7. Loose begins at 200, so 275 is the same clear column, but without a
    // threshold its whole rectangle counts.
    EXPECT_THAT(NamesAt(25, 50), ::testing::ElementsAre("Strict"));
    EXPECT_THAT(NamesAt(75, 50), ::testing::IsEmpty());
    EXPECT_THAT(NamesAt(275, 50), ::testing::ElementsAre("Loose"));
}

TEST_F(InterfaceHitsTest, ContentOutsideAScrollViewportIsNotHit) {
    LoadSceneText("Ui", R"({"objects": [)" +
                            Canvas("C", 0, R"({"name": "View", "components": [{"type": "RectTransform", "anchorMin": [0, 0],
                                "anchorMax": [0, 0], "pivot": [0, 0], "sizeDelta": [100, 100]}, {"type": "ScrollRect"}],
                                "children": [)" + Element("Wide", 0, 0, 500, 100) + "]}") +
                            "]}");
    EXPECT_THAT(NamesAt(50, 50), ::testing::ElementsAre("Wide"));
    // Wide reaches to x = 500 and would hold this point, but the viewport of its ScrollRect parent
    // ends at 100.
    EXPECT_THAT(NamesAt(300, 50), ::testing::IsEmpty());
}

TEST_F(InterfaceHitsTest, AScaledElementIsHitWhereItIsDrawn) {
    LoadSceneText("Ui", R"({"objects": [)" + Canvas("C", 0, Element("Star", 100, 100, 100, 100)) + "]}");
    // Unscaled, Star covers 100 to 200, so 205 just misses it. At 1.2 about its left edge it
    // reaches 220.
    EXPECT_THAT(NamesAt(205, 150), ::testing::IsEmpty());
    engine().FindObject("Star")->transform().SetLocalScale({1.2f, 1.2f, 1});
    EXPECT_THAT(NamesAt(205, 150), ::testing::ElementsAre("Star")) << "grown about its bottom-left pivot";
    // Growth about the centre would cover 90 to 210 and take in this point, so the miss proves
    // which point stays fixed.
    EXPECT_THAT(NamesAt(95, 150), ::testing::IsEmpty());
}

}  // namespace
