/*
 * Renders small scenes with canvases and checks single pixels of the finished frame. Each scene is
 * placed so that a pixel's expected colour follows from simple arithmetic on positions and sizes.
 * The tests cover the order of elements within a canvas, a world-space canvas sorted among
 * sprites, and an image whose texture has lost its pixels.
 */
#include <gmock/gmock.h>

#include "platform/render/RenderService.h"
#include "platform/render/SpriteDecoding.h"
#include "tests/support/EngineFixture.h"

namespace {

// A 192x108 screen: the 1920x1080 reference canvas at a tenth of its size.
class CanvasPaintingTest : public test::EngineFixture {
protected:
    // Every call draws a new frame, so a change made between two calls shows in the second.
    engine::Color At(int x, int y) { return engine().GetService<engine::RenderService>()->DrawFrame().At(x, y); }
};

TEST_F(CanvasPaintingTest, ImagesAreDrawnInHierarchyOrderOverTheWorldAndInertButtonsAreGreyed) {
    engine().screen() = {192, 108};
    // At a tenth of the size, Back covers x 0 to 100 and Front x 50 to 150, both up to y = 50.
    // Half covers x 0 to 100 and y 60 to 80, but a fill of 0.5 leaves only x 0 to 50.
    LoadSceneText("Ui", R"({"objects": [
        {"name": "Cam", "components": [{"type": "Camera", "backgroundColor": [0, 0, 0]}]},
        {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
          {"name": "Back", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
              "sizeDelta": [1000, 500]}, {"type": "Image", "color": [1, 0, 0]}]},
          {"name": "Front", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
              "anchoredPosition": [500, 0], "sizeDelta": [1000, 500]}, {"type": "Image", "color": [0, 0, 1]},
              {"type": "Button", "interactable": false, "disabledColor": [0.5, 0.5, 0.5, 1]}]},
          {"name": "Half", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
              "anchoredPosition": [0, 600], "sizeDelta": [1000, 200]}, {"type": "Image", "color": [0, 1, 0], "fillAmount": 0.5}]}
        ]}]})");
    EXPECT_EQ(At(20, 20), engine::Color(1, 0, 0, 1));
    const engine::Color greyedBlue = At(70, 20);
    // Pixel (70, 20) lies in both images, and the later sibling wins. Its blue of 1 times the
    // disabled tint of 0.5 gives 0.5, and the tint's alpha of 1 lets no red through.
    EXPECT_NEAR(greyedBlue.b, 0.5f, 0.01f);
    EXPECT_NEAR(greyedBlue.r, 0, 0.01f);
    EXPECT_EQ(At(170, 20), engine::Color(0, 0, 0, 1)) << "the world's background";
    EXPECT_EQ(At(20, 70), engine::Color(0, 1, 0, 1));
    EXPECT_EQ(At(80, 70), engine::Color(0, 0, 0, 1)) << "beyond the fill amount";
}

TEST_F(CanvasPaintingTest, WorldCanvasSortsAmongTheRenderersByItsLayerAndOrder) {
    // The camera shows 2 units of height on 100 pixels, which gives the scale of 50 pixels per
    // unit.
    engine().screen() = {200, 100};
    auto white = std::make_shared<engine::Texture>();
    white->Resize(50, 50);
    std::fill(white->rgba.begin(), white->rgba.end(), 255);
    engine().sprites().Add(engine::MakeSprite("White", white, 50));
    // 50 pixels per unit; each sign is a 2x2-unit red plate around x = -1 or x = 1, a white sprite on both.
    auto sign = [](const std::string& name, float x, const std::string& canvas) {
        // A size of 200 times the scale of 0.01 makes 2 world units. The plate's anchors span its
        // parent and its sizeDelta is 0, so it fills the whole canvas.
        return R"({"name": ")" + name + R"(", "position": [)" + std::to_string(x) + R"(, 0, 0], "scale": [0.01, 0.01, 1],
            "components": [{"type": "RectTransform", "sizeDelta": [200, 200]}, {"type": "Canvas", "renderMode": "WorldSpace", )" +
               canvas + R"(}], "children": [{"name": "Plate", "components": [{"type": "RectTransform", "anchorMin": [0, 0],
               "anchorMax": [1, 1], "sizeDelta": [0, 0]}, {"type": "Image", "color": [1, 0, 0]}]}]})";
    };
    LoadSceneText("World", R"({"objects": [
        {"name": "Cam", "components": [{"type": "Camera", "orthographicSize": 1, "backgroundColor": [0, 0, 0]}]},
        {"name": "Left", "position": [-1, 0, 0], "components": [{"type": "SpriteRenderer", "sprite": "White"}]},
        {"name": "Right", "position": [1, 0, 0], "components": [{"type": "SpriteRenderer", "sprite": "White"}]},)" +
                               sign("Behind", -1, R"("sortingLayerName": "Background")") + "," +
                               sign("InFront", 1, R"("sortingOrder": 5)") + "]}");
    // The world's origin is at pixel (100, 50), so x = 50 is (50 - 100) / 50 = -1, the centre of
    // the left sprite.
    EXPECT_EQ(At(50, 50), engine::Color(1, 1, 1, 1)) << "the sprite over the Background canvas";
    // This pixel is at world (-1.4, 0.6). The sprite reaches only 0.5 from its centre and the
    // plate reaches 1, so only the plate is here.
    EXPECT_EQ(At(30, 80), engine::Color(1, 0, 0, 1)) << "the canvas beside the sprite";
    EXPECT_EQ(At(150, 50), engine::Color(1, 0, 0, 1)) << "the canvas in front of the sprite";
}

TEST_F(CanvasPaintingTest, ImageOfAReleasedTextureDrawsNothing) {
    engine().screen() = {192, 108};
    // The test keeps its own pointer to the texture, so it can release the pixels while the sprite
    // still uses it.
    auto released = std::make_shared<engine::Texture>();
    released->Resize(4, 4);
    std::fill(released->rgba.begin(), released->rgba.end(), 255);
    engine().sprites().Add(engine::MakeSprite("Released", released, 100));
    LoadSceneText("Ui", R"({"objects": [
        {"name": "Cam", "components": [{"type": "Camera", "backgroundColor": [0, 0, 0]}]},
        {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
          {"name": "Screen", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
              "sizeDelta": [0, 0]}, {"type": "Image", "sprite": "Released"}]}]}]})");
    // White has to show first; otherwise the black below could just mean that the image was never
    // drawn.
    EXPECT_EQ(At(96, 54), engine::Color(1, 1, 1, 1));
    released->Release();
    EXPECT_EQ(At(96, 54), engine::Color(0, 0, 0, 1)) << "no picture until the texture gets pixels again";
}

}  // namespace
