// A frame that shows what the last one showed is not drawn again; any change to what is seen is.
#include <gmock/gmock.h>

#include <functional>

#include "platform/render/Camera.h"
#include "platform/render/FramePainter.h"
#include "platform/render/Light2D.h"
#include "platform/render/RenderService.h"
#include "platform/render/SpriteDecoding.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/text/TextLabel.h"
#include "platform/ui/Image.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Color;

// 200x100 pixels showing 4x2 units: a white 1x1 sprite "Box" at the origin, a lamp far to the
// right, and a screen canvas with a panel and a label in the top left corner.
class FrameReuseTest : public test::EngineFixture {
public:
    // The order matters: the screen size and the sprite must be in place before the scene that
    // uses them is loaded. The drawing at the end gives the tests a first picture to keep or
    // replace.
    void SetUp() override {
        EngineFixture::SetUp();
        engine().screen() = {200, 100};
        white = std::make_shared<engine::Texture>();
        // 50 pixels at 50 pixels per unit make a sprite of 1x1 unit. The screen also shows 50
        // pixels per unit, so the box covers columns 75 to 125 and rows 25 to 75.
        white->Resize(50, 50);
        std::fill(white->rgba.begin(), white->rgba.end(), 255);
        engine().sprites().Add(engine::MakeSprite("White", white, 50));
        LoadSceneText("Picture", R"({"objects": [
          {"name": "Cam", "tag": "MainCamera", "position": [0, 0, -10],
           "components": [{"type": "Camera", "orthographicSize": 1, "backgroundColor": [0.2, 0.4, 0.6]}]},
          {"name": "Box", "components": [{"type": "SpriteRenderer", "sprite": "White"}]},
          {"name": "Sun", "components": [{"type": "Light2D", "lightType": "Global", "intensity": 0.5}]},
          {"name": "Lamp", "position": [30, 0, 0], "components": [{"type": "Light2D", "lightType": "Point",
             "color": [1, 0, 0], "pointLightInnerRadius": 0.2, "pointLightOuterRadius": 0.5}]},
          {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
            {"name": "Panel", "components": [{"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1],
               "pivot": [0, 1], "sizeDelta": [200, 200]}, {"type": "Image", "color": [0, 1, 0, 1]}]},
            {"name": "Words", "components": [{"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1],
               "pivot": [0, 1], "anchoredPosition": [400, 0], "sizeDelta": [600, 300]},
               {"type": "TextLabel", "text": "", "fontSize": 200, "color": [1, 1, 1, 1]}]}]}
        ]})");
        render = engine().GetService<engine::RenderService>();
        render->DrawFrame();
    }

    // The object and its component must exist in the scene above: neither pointer is checked.
    template <class T>
    T& Get(const std::string& object) {
        return *engine().FindObject(object)->GetComponent<T>();
    }
    engine::Transform& Place(const std::string& object) { return engine().FindObject(object)->transform(); }

    // Whether drawing now drew anew, after a frame of the engine.
    bool DrawsAnew() {
        // The frame runs first so that the engine has taken up a change before drawing. The
        // counter is read after it, so only the DrawFrame below is measured.
        Step();
        const std::uint64_t before = render->framesDrawn();
        render->DrawFrame();
        return render->framesDrawn() == before + 1;
    }
    Color At(int x, int y) const { return render->frame().At(x, y); }
    // What drawing the whole frame anew shows now.
    std::vector<std::uint8_t> DrawnWhole() {
        // Lists the scene afresh and paints all its rows into a new buffer, without the render
        // service's DrawFrame, so the result owes nothing to a picture kept from before.
        const engine::DrawList list = engine::ListFrame(engine());
        engine::FrameBuffer whole;
        whole.Resize(list.width, list.height);
        list.PaintRows(whole, 0, list.height);
        return whole.rgba;
    }

    // Held here as well as by the sprite, so that a test can change the pixels after the scene is
    // loaded.
    std::shared_ptr<engine::Texture> white;
    engine::RenderService* render = nullptr;
};

TEST_F(FrameReuseTest, AFrameThatShowsTheSameIsNotDrawnAgain) {
    EXPECT_FALSE(DrawsAnew());
    EXPECT_FALSE(DrawsAnew());
    // White under the global light of 0.5 gives 127.5, which is stored as 128. The pixel asked for
    // is the middle of the box, far from the lamp.
    const float half = 128 / 255.0f;
    EXPECT_EQ(At(100, 50), Color(half, half, half, 1)) << "the picture kept is the one drawn";
}

// `make` changes the loaded scene through the fixture's helpers, which is why those are public.
// `name` becomes part of the test's name.
struct Change {
    const char* name;
    std::function<void(FrameReuseTest&)> make;
};

class EveryChangeSeen : public FrameReuseTest, public testing::WithParamInterface<Change> {};

TEST_P(EveryChangeSeen, IsDrawnAnew) {
    // A copy, because the frame's own pixels are replaced by the next drawing.
    const std::vector<std::uint8_t> before = render->frame().rgba;
    GetParam().make(*this);
    EXPECT_TRUE(DrawsAnew());
    EXPECT_NE(render->frame().rgba, before) << "the picture shows the change";
    // Guards against repainting too few rows: a part left stale would differ from the picture
    // painted whole, although the check above would still pass.
    EXPECT_EQ(render->frame().rgba, DrawnWhole()) << "drawn again where it changed, it is the picture drawn whole";
    EXPECT_FALSE(DrawsAnew()) << "and then is kept again";
}

// The changes are large enough to alter pixels: moving the box by 0.6 units shifts it 30 pixels,
// and the lamp, with an outer radius of 0.5, is brought from 30 units away to the middle of the
// box. The label starts empty, so its first letters are new.
INSTANTIATE_TEST_SUITE_P(
    Changes, EveryChangeSeen,
    testing::Values(
        Change{"SpriteMoved", [](FrameReuseTest& t) { t.Place("Box").SetLocalPosition({0.6f, 0, 0}); }},
        Change{"SpriteTinted", [](FrameReuseTest& t) { t.Get<engine::SpriteRenderer>("Box").color = {0, 0, 1, 1}; }},
        Change{"SpriteDisabled", [](FrameReuseTest& t) { t.Get<engine::SpriteRenderer>("Box").SetEnabled(false); }},
        Change{"PicturePixelsReplaced",
               [](FrameReuseTest& t) {
                   // The pixels are overwritten in place, so the texture object and its size stay
                   // the same. Raising the version is what marks them as different.
                   std::fill(t.white->rgba.begin(), t.white->rgba.end(), 0);
                   ++t.white->version;
               }},
        Change{"LampBroughtNear", [](FrameReuseTest& t) { t.Place("Lamp").SetLocalPosition({0, 0, 0}); }},
        Change{"SunDimmed", [](FrameReuseTest& t) { t.Get<engine::Light2D>("Sun").intensity = 0.25f; }},
        Change{"BackgroundRecoloured",
               [](FrameReuseTest& t) { t.Get<engine::Camera>("Cam").backgroundColor = {0, 0, 0, 1}; }},
        Change{"PanelRecoloured", [](FrameReuseTest& t) { t.Get<engine::Image>("Panel").color = {1, 0, 1, 1}; }},
        Change{"LabelWritten", [](FrameReuseTest& t) { t.Get<engine::TextLabel>("Words").text = "MMMM"; }}),
    [](const testing::TestParamInfo<Change>& info) { return std::string(info.param.name); });

TEST_F(FrameReuseTest, ChangesNothingShowsLeaveTheFrameAsItWas) {
    // The view ends 2 units right of the middle, so the lamp is as far out of reach at 40 as it
    // was at 30. A changed scene value alone must not cause a drawing.
    Place("Lamp").SetLocalPosition({40, 0, 0});
    EXPECT_FALSE(DrawsAnew()) << "a lamp that reaches nothing drawn";
    Place("Box").SetLocalPosition({0, 0, 0.5f});
    EXPECT_FALSE(DrawsAnew()) << "depth does not change an orthographic picture";
}

TEST_F(FrameReuseTest, ANewScreenSizeIsDrawnAtThatSize) {
    // Half the size keeps the 2:1 shape, so the camera shows the same part of the scene and only
    // the number of pixels differs.
    engine().screen() = {100, 50};
    EXPECT_TRUE(DrawsAnew());
    EXPECT_EQ(render->frame().width, 100);
    EXPECT_EQ(render->frame().height, 50);
}

}  // namespace
