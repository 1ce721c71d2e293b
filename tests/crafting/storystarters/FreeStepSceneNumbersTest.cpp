/*
 * Loads small scenes whose numbers or templates ask for far too many copies, and checks that the
 * decoration and horn areas stop in time. The areas make their copies while the scene loads, so
 * each test only loads, then counts copies and logged messages. Each scene holds both kinds of
 * area, since both have to keep the same limits.
 */
#include <gtest/gtest.h>

#include "crafting/storystarters/DecorationArea.h"
#include "crafting/storystarters/HornArea.h"
#include "platform/log/Log.h"
#include "tests/crafting/storystarters/FreeStepFixture.h"

namespace {

// Scene numbers and templates that would make endless copies.
class FreeStepSceneNumbersTest : public test::FreeStepFixture {
protected:
    // Clears the log first, so the counts cover this load alone. `children` go under the canvas
    // and `world` beside it; the comma is added only when there is a world part, as JSON allows
    // none at the end of a list.
    void LoadCanvas(const std::string& children, const std::string& world = "") {
        engine::Log::Clear();
        LoadSceneText("Asking", R"({"objects": [{"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}],
            "children": [)" + children + "]}" + (world.empty() ? "" : ", ") + world + "]}");
    }
    static std::string Twin() {
        return R"({"name": "Twin", "components": [{"type": "PolygonCollider2D"}, {"type": "DecorationPointer"}]})";
    }
};

TEST_F(FreeStepSceneNumbersTest, AnAreaMakesAtMostAHundredCopies) {
    LoadCanvas(R"({"name": "Decorations", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "DecorationArea",
          "maxNumberOfDecorations": 100000, "decorationTemplate": "Canvas/Decoration", "decorationPointerTemplate": "Twin"}]},
        {"name": "Decoration", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "DecorationPart"}]},
        {"name": "Horns", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "HornArea",
          "maxNumberOfHorns": 100000, "hornTemplate": "Canvas/Horn"}]},
        {"name": "Horn", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "HornPart"}]})",
               Twin());
    EXPECT_EQ(Get<DecorationArea>("Decorations").decorationsPool.size(), 100u);
    EXPECT_EQ(Get<HornArea>("Horns").horns.size(), 100u);
    // One message from each of the two areas.
    EXPECT_EQ(engine::Log::Count("copies asked for, 100 at most are made"), 2);
}

TEST_F(FreeStepSceneNumbersTest, AnAreaInsideItsOwnTemplateMakesNoEndlessCopies) {
    // Each area names its own object as the template, so every copy carries an area that would
    // copy itself in turn.
    LoadCanvas(R"({"name": "Decorations", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "DecorationPart"},
          {"type": "DecorationArea", "maxNumberOfDecorations": 2, "decorationTemplate": "Canvas/Decorations",
           "decorationPointerTemplate": "Twin"}]},
        {"name": "Horns", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "HornPart"},
          {"type": "HornArea", "maxNumberOfHorns": 2, "hornTemplate": "Canvas/Horns"}]})",
               Twin());
    // Two copies are asked for, so two copied areas of each kind find themselves inside a
    // template, report it and make nothing. More messages would mean that the copying went a level
    // deeper.
    EXPECT_EQ(engine::Log::Count("is inside a template of another decoration area"), 2);
    EXPECT_EQ(engine::Log::Count("is inside a template of another horn area"), 2);
    EXPECT_NE(engine().FindObject("Decoration2"), nullptr) << "the outer area still makes its copies";
}

}  // namespace
