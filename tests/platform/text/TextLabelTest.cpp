/*
 * Loads a small scene with one text label on a canvas and checks the label from outside: which
 * link lies under a screen point, how its layout follows the screen size, and which pixels it
 * paints. The tests share one loader, which fixes the label's place so that expected positions can
 * be worked out by hand.
 */
#include <gmock/gmock.h>

#include "platform/render/RenderService.h"
#include "platform/text/TextLabel.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/EngineFixture.h"

namespace {

class TextLabelTest : public test::EngineFixture {
protected:
    // The given fields are spliced into the TextLabel object as raw JSON. The label's bottom-left
    // corner is at (100, 100) and its box is 1200 by 300.
    engine::TextLabel* Load(const std::string& fields) {
        LoadSceneText("Ui", R"({"objects": [{"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}],
            "children": [{"name": "Label", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0],
                "pivot": [0, 0], "anchoredPosition": [100, 100], "sizeDelta": [1200, 300]},
              {"type": "TextLabel", )" + fields + "}]}]}]}");
        return engine().FindObject("Label")->GetComponent<engine::TextLabel>();
    }
};

TEST_F(TextLabelTest, LinkUnderAScreenPointIsFoundInTheLabel) {
    engine::TextLabel* label = Load(R"("text": "Open <link=\"site\">our page</link> now", "fontSize": 50)");
    const auto& links = label->layout().links;
    ASSERT_EQ(links.size(), 1u);
    // Layout points are from the label's corner at (100, 100) on the screen.
    const engine::Vector2 middle{100 + (links[0].min.x + links[0].max.x) / 2, 100 + (links[0].min.y + links[0].max.y) / 2};
    EXPECT_EQ(label->FindIntersectingLink(middle), "site");
    // x = 105 is only 5 units into the label, so it falls on the first word; y = 50 in the next
    // check is under the bottom edge at 100.
    EXPECT_EQ(label->FindIntersectingLink({105, middle.y}), "") << "on the word 'Open'";
    EXPECT_EQ(label->FindIntersectingLink({middle.x, 50}), "") << "below the label";
}

TEST_F(TextLabelTest, FontSizeFollowsTheCanvasScale) {
    engine::TextLabel* label = Load(R"("text": "<link=\"a\">word</link>", "fontSize": 50)");
    const float fullWidth = label->layout().links.at(0).max.x;
    // The layout is asked for again with no engine step between, so it has to notice the new
    // screen size by itself.
    engine().screen() = {960, 540};
    const float halfWidth = label->layout().links.at(0).max.x;
    EXPECT_NEAR(halfWidth, fullWidth / 2, 2);
    EXPECT_NEAR(label->preferredSize()->x, fullWidth, 4) << "preferred size stays in canvas units";
}

TEST_F(TextLabelTest, LabelDrawsItsLettersInItsColour) {
    engine().screen() = {1920, 1080};
    Load(R"("text": "<b>MMMM</b>", "fontSize": 120, "color": [1, 0, 0])");
    const auto& frame = engine().GetService<engine::RenderService>()->DrawFrame();
    int red = 0;
    for (int y = 100; y < 400; ++y)
        for (int x = 100; x < 700; ++x)
            if (frame.At(x, y).r > 0.9f && frame.At(x, y).g < 0.1f) ++red;
    EXPECT_GT(red, 2000);
    // The label's box ends at x = 1300 and y = 400, so this point is well outside it.
    EXPECT_EQ(frame.At(1500, 800), engine::Color(0, 0, 0, 1)) << "nothing drawn away from the label";
}

}  // namespace
