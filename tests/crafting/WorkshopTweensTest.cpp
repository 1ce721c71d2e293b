/*
 * Loads small scenes from JSON text, moves the engine's clock forward by fixed amounts and
 * compares what the tweened components have done with worked-out values: scale for the star,
 * anchored position for the shelf, height and alpha for the arrow, size for the image. The shared
 * fixture builds the canvas scenes and registers plain pictures for them. Parameterised suites
 * repeat one scenario with different times, widths or calls. Since the tweens advance only as the
 * engine is stepped, the order of loading, activating and stepping decides what each check sees.
 */
#include <algorithm>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "crafting/tools/AnimateScrollContent.h"
#include "crafting/tools/MoveSpriteUpDown.h"
#include "crafting/tools/PulsingUIImage.h"
#include "crafting/tools/ResizeImage.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/SpriteDecoding.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/EngineFixture.h"

namespace {

class WorkshopTweensTest : public test::EngineFixture {
protected:
    // Registers an opaque white picture under the given name. The buffer gets its size before the
    // fill, because the fill covers just the bytes that exist by then. Tests call this before
    // loading the scene that names the sprite.
    void AddPicture(const std::string& name, int width, int height) {
        auto texture = std::make_shared<engine::Texture>();
        texture->Resize(width, height);
        std::fill(texture->rgba.begin(), texture->rgba.end(), 255);
        engine().sprites().Add(engine::MakeSprite(name, texture, 100));
    }

    // A screen canvas holding one element.
    void LoadCanvasWith(const std::string& element) {
        LoadSceneText("Workshop", R"({"objects": [
            {"name": "Cam", "components": [{"type": "Camera", "backgroundColor": [0, 0, 0]}]},
            {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [)" + element +
                                          "]}]}");
    }

    // The shelf is loaded inactive, so the search has to include inactive objects. Activating it
    // is what starts the slide. A failed assertion here leaves this helper but not the calling
    // test.
    void ShowShelf() {
        const auto shelves = engine().FindObjectsOfType<AnimateScrollContent>(true);
        ASSERT_EQ(shelves.size(), 1u);
        shelves.front()->object().SetActive(true);
    }

    float StarScale() { return Get<PulsingUIImage>("Star").transform().localScale().x; }
};

// ---- The pulsing star

struct PulseStop {
    const char* name;
    // Seconds from loading to the stop. A half lasts two seconds, so 1.0 falls in the middle of
    // the first growth and 3.0 in the middle of the shrinking that follows it.
    double stopAfter;
    float endScale;
};

class PulseStopTest : public WorkshopTweensTest, public ::testing::WithParamInterface<PulseStop> {};

TEST_P(PulseStopTest, StoppedItTakesTheEndOfTheRunningHalfAndStaysThereUntilRestarted) {
    LoadCanvasWith(R"({"name": "Star", "components": [{"type": "RectTransform"}, {"type": "Image"},
        {"type": "PulsingUIImage", "isPulsingAtStart": true}]})");
    // With 1.0 the star is about halfway up when stopped and must jump to 1.1; with 3.0 it is
    // about halfway down and must jump to 1.0.
    StepSeconds(GetParam().stopAfter);
    Get<PulsingUIImage>("Star").StopPulsing();
    EXPECT_FLOAT_EQ(StarScale(), GetParam().endScale);
    // Three seconds outlast a two-second half, so a half that was still queued would have moved
    // the scale by now.
    StepSeconds(3);
    EXPECT_FLOAT_EQ(StarScale(), GetParam().endScale) << "no further half";

    Get<PulsingUIImage>("Star").PulseUp();
    StepSeconds(2);
    EXPECT_NEAR(StarScale(), 1.1f, 0.002f) << "restarted, it swells again";
}

INSTANTIATE_TEST_SUITE_P(Halves, PulseStopTest,
                         ::testing::Values(PulseStop{"WhileGrowing", 1.0, 1.1f}, PulseStop{"WhileShrinking", 3.0, 1.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WorkshopTweensTest, TheStarSwellsAndShrinksWithoutEnd) {
    LoadCanvasWith(R"({"name": "Star", "components": [{"type": "RectTransform"}, {"type": "Image"},
        {"type": "PulsingUIImage", "isPulsingAtStart": true}]})");
    // One second is the middle of the growth from 1.0 to 1.1, so the bounds sit on either side of
    // 1.05.
    StepSeconds(1);
    EXPECT_GT(StarScale(), 1.02f);
    EXPECT_LT(StarScale(), 1.08f);
    StepSeconds(1);
    // The samples fall on the turns at 2, 4, 6 and 8 seconds, which makes two full pulses.
    for (float expected : {1.1f, 1.0f, 1.1f, 1.0f}) {
        EXPECT_NEAR(StarScale(), expected, 0.002f);
        StepSeconds(2);
    }
}

TEST_F(WorkshopTweensTest, AStarThatStartsDownShrinksFirst) {
    // The scene sets the scale to 1.1 because the first half now runs down to 1.0; from a scale of
    // 1.0 the check could not tell shrinking from standing still.
    LoadCanvasWith(R"({"name": "Star", "scale": [1.1, 1.1, 1], "components": [{"type": "RectTransform"}, {"type": "Image"},
        {"type": "PulsingUIImage", "isPulsingAtStart": true, "isStartingUp": false}]})");
    StepSeconds(2);
    EXPECT_NEAR(StarScale(), 1.0f, 0.002f);
}

// ---- The shelf's slide

struct Slide {
    float width;
    float seconds;
};

class ShelfSlideTest : public WorkshopTweensTest, public ::testing::WithParamInterface<Slide> {};

TEST_P(ShelfSlideTest, TheWiderTheShelfTheLongerItsSlide) {
    // The content's width comes straight from the parameter, and the shelf stays inactive so that
    // nothing slides before ShowShelf.
    LoadCanvasWith(R"({"name": "Shelf", "active": false, "components": [{"type": "RectTransform"},
        {"type": "AnimateScrollContent"}], "children": [{"name": "Content", "components": [
          {"type": "RectTransform", "sizeDelta": [)" + std::to_string(GetParam().width) + R"(, 200]},
          {"type": "ContentSizeFitter"}]}]})");
    ShowShelf();
    const auto& shelf = *engine().FindObjectOfType<AnimateScrollContent>();
    // The slide's distance is the content's width plus 500, so a width of 1000 gives 1500.
    EXPECT_FLOAT_EQ(shelf.contentWidthSize(), GetParam().width + 500);
    EXPECT_FLOAT_EQ(shelf.scrollTime(), GetParam().seconds);

    const engine::RectTransform& content = Get<engine::RectTransform>("Content");
    Step();
    EXPECT_FLOAT_EQ(content.anchoredPosition.x, -(GetParam().width + 500)) << "out to the left at once";
    // Stops 0.1 s short of the end, where the content must still be left of its place; the next
    // 0.15 s go 0.05 s past the end, where it must rest at exactly 0.
    StepSeconds(GetParam().seconds - 0.1);
    EXPECT_LT(content.anchoredPosition.x, 0);
    StepSeconds(0.15);
    EXPECT_FLOAT_EQ(content.anchoredPosition.x, 0);
}

// The widths come in pairs around each limit. With the 500 added the limits are 1500, 2500 and
// 5000, and the limit itself still gets the shorter time: 1000 gives 1500 and 0.6 s, 1001 gives
// 1501 and 1.2 s.
INSTANTIATE_TEST_SUITE_P(Widths, ShelfSlideTest,
                         ::testing::Values(Slide{1000, 0.6f}, Slide{1001, 1.2f}, Slide{2000, 1.2f}, Slide{2001, 2},
                                           Slide{4500, 2}, Slide{4501, 3}),
                         [](const auto& info) { return std::to_string(static_cast<int>(info.param.width)); });

TEST_F(WorkshopTweensTest, TheShelfIsFittedBeforeItsSlideIsTimed) {
    AddPicture("Part", 700, 100);
    // Three parts of 700 pixels side by side: 2100 wide once fitted, so w = 2600 slides in 2 s.
    std::string parts;
    for (int i = 0; i < 3; ++i)
        parts += std::string(i ? ", " : "") + R"({"name": "Part)" + std::to_string(i) +
                 R"(", "components": [{"type": "RectTransform", "sizeDelta": [700, 100]}, {"type": "Image", "sprite": "Part"}]})";
    // The content starts only 10 wide. Timed before the fitting it would count as 510 and slide in
    // 0.6 s, so the values below show that the layout ran first.
    LoadCanvasWith(R"({"name": "Shelf", "active": false, "components": [{"type": "RectTransform"},
        {"type": "AnimateScrollContent"}], "children": [{"name": "Content", "components": [
          {"type": "RectTransform", "sizeDelta": [10, 100]}, {"type": "HorizontalLayoutGroup"},
          {"type": "ContentSizeFitter", "horizontalFit": "PreferredSize"}], "children": [)" + parts + "]}]}");
    ShowShelf();
    const auto& shelf = *engine().FindObjectOfType<AnimateScrollContent>();
    EXPECT_FLOAT_EQ(shelf.contentWidthSize(), 2600);
    EXPECT_FLOAT_EQ(shelf.scrollTime(), 2);
}

// ---- The bobbing arrow

TEST_F(WorkshopTweensTest, TheArrowBobsFadesInWithItsObjectAndOutWhenDisabled) {
    // The sprite starts with alpha 0, so reaching 1 can only come from the fade.
    LoadSceneText("Workshop", R"({"objects": [{"name": "Arrow", "position": [2, 1, 0], "components": [
        {"type": "SpriteRenderer", "color": [1, 1, 1, 0]}, {"type": "MoveSpriteUpDown", "isFadeingIn": true}]}]})");
    const engine::Transform& arrow = Get<engine::Transform>("Arrow");
    const engine::SpriteRenderer& sprite = Get<engine::SpriteRenderer>("Arrow");
    StepSeconds(1.05);
    EXPECT_FLOAT_EQ(sprite.color.a, 1);
    // The clock is now at 2.05 s, just past the top of a two-second rise from 1 to 1.5; two
    // seconds later the arrow is back at the bottom.
    StepSeconds(1);
    EXPECT_NEAR(arrow.position().y, 1.5f, 0.005f);
    EXPECT_FLOAT_EQ(arrow.position().z, 1) << "the depth is always 1";
    StepSeconds(2);
    EXPECT_NEAR(arrow.position().y, 1.0f, 0.005f);
    EXPECT_FLOAT_EQ(arrow.position().x, 2);

    // The fade has to go on after the object is inactive: about half is left after 0.5 s and
    // nothing after 1.05 s.
    arrow.object().SetActive(false);
    StepSeconds(0.5);
    EXPECT_GT(sprite.color.a, 0.3f);
    EXPECT_LT(sprite.color.a, 0.7f);
    StepSeconds(0.55);
    EXPECT_FLOAT_EQ(sprite.color.a, 0) << "faded out over a second";
}

TEST_F(WorkshopTweensTest, EachEnablingOfTheArrowStartsOneBob) {
    LoadSceneText("Workshop", R"({"objects": [{"name": "Arrow", "components": [
        {"type": "SpriteRenderer"}, {"type": "MoveSpriteUpDown", "isFadeingIn": true}]}]})");
    engine::Object& arrow = Get<engine::Transform>("Arrow").object();
    // Three rounds of switching off and on, after the enabling at load, make four enablings.
    // Tweens left over from earlier ones would push the count above two.
    for (int i = 0; i < 3; ++i) {
        Step();
        arrow.SetActive(false);
        Step();
        arrow.SetActive(true);
    }
    Step();
    EXPECT_EQ(engine::Tweener::Current().activeCount(), 2u) << "one move and one fade";
}

// ---- Resizing

struct Resize {
    const char* name;
    // Runs on the component after the scene is loaded, so an empty call shows the size it gave
    // itself.
    std::function<void(ResizeImage&)> call;
    engine::Vector2 size;
};

class ResizeTest : public WorkshopTweensTest, public ::testing::WithParamInterface<Resize> {};

TEST_P(ResizeTest, GivesTheImageItsNativeSizeTimesTheFactorsInWholePixels) {
    AddPicture("Slot", 101, 33);
    LoadCanvasWith(R"({"name": "Image", "components": [{"type": "RectTransform", "sizeDelta": [10, 10]},
        {"type": "Image", "sprite": "Slot"}, {"type": "ResizeImage", "predefinedScaleValues": [1.5, 0.5]}]})");
    GetParam().call(Get<ResizeImage>("Image"));
    const engine::RectTransform& rect = Get<engine::RectTransform>("Image");
    EXPECT_EQ(rect.CanvasRect().size(), GetParam().size);
}

// Fractions are cut off, not rounded: 101 x 1.5 = 151.5 gives 151, and 33 x 0.3 = 9.9 gives 9.
// Resizing again by the scene's factors yields the same 151 by 16, because the native size is
// multiplied and not the current one. The literals choose the overload: floats are factors, ints
// are pixels.
INSTANTIATE_TEST_SUITE_P(
    Forms, ResizeTest,
    ::testing::Values(Resize{"WhenCreated", [](ResizeImage&) {}, {151, 16}},
                      Resize{"ByItsScene", [](ResizeImage& r) { r.Resize(); }, {151, 16}},
                      Resize{"ByFactors", [](ResizeImage& r) { r.Resize(2.0f, 0.3f); }, {202, 9}},
                      Resize{"ByPixels", [](ResizeImage& r) { r.Resize(40, 20); }, {40, 20}}),
    [](const auto& info) { return std::string(info.param.name); });

// Without a sprite there is no native size to multiply, so neither the creation nor the explicit
// call may touch the 10 by 10 rectangle.
TEST_F(WorkshopTweensTest, AnImageWithoutASpriteKeepsItsSize) {
    LoadCanvasWith(R"({"name": "Image", "components": [{"type": "RectTransform", "sizeDelta": [10, 10]},
        {"type": "Image"}, {"type": "ResizeImage", "predefinedScaleValues": [1.5, 0.5]}]})");
    Get<ResizeImage>("Image").Resize();
    EXPECT_EQ(Get<engine::RectTransform>("Image").CanvasRect().size(), (engine::Vector2{10, 10}));
}

}  // namespace
