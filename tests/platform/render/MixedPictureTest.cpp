// A small scene with everything the rasteriser does at once: soft-edged and opaque pictures turned,
// mirrored, scaled up and down and tinted, on several sorting layers, lit by a global light and by
// point lights, a world canvas among the sprites, and a screen canvas over them. Faster drawing
// must leave the picture within one colour step of the one kept.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/render/RenderService.h"
#include "platform/render/SpriteDecoding.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/Pictures.h"

namespace {

// Clamps before the cast, since turning a double outside the byte's range into an integer is
// undefined. Fractions are cut off, not rounded. In SoftDisc only the alpha goes out of range; the
// three colour values stay between 0 and 255 by themselves.
std::uint8_t Byte(double v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0, 255.0)); }

// A round picture whose edge fades out over several pixels, with colour changing across it.
engine::SpritePtr SoftDisc() {
    auto t = std::make_shared<engine::Texture>();
    t->Resize(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            // 31.5 is the middle of pixels 0 to 63, so the disc is the same on both sides.
            const double d = std::hypot(x - 31.5, y - 31.5);
            std::uint8_t* p = &t->rgba[(y * 64 + x) * 4];
            // Alpha falls by 40 a pixel towards the rim: at d = 20 it is 440, clamped to 255; at d
            // = 28 it is 120; from d = 31 outwards it is 0. The clear corners still carry colour,
            // so a rasteriser that ignores alpha while blending would show it.
            p[0] = Byte(4 * x), p[1] = Byte(255 - 3 * y), p[2] = Byte(90 + 2 * (x ^ y)), p[3] = Byte((31 - d) * 40);
        }
    return engine::MakeSprite("SoftDisc", t);
}

// An opaque picture of stripes, with a see-through notch in one corner.
engine::SpritePtr Stripes() {
    auto t = std::make_shared<engine::Texture>();
    t->Resize(40, 24);
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 40; ++x) {
            std::uint8_t* p = &t->rgba[(y * 40 + x) * 4];
            // Whole-number division gives blocks 5 wide and 4 high, and the parity of their sum
            // alternates them both ways. The 8 by 8 notch in the next line cuts through blocks
            // rather than ending on their edges.
            const bool dark = (x / 5 + y / 4) % 2 == 0;
            p[0] = dark ? 40 : 230, p[1] = dark ? 90 : 200, p[2] = dark ? 160 : 60, p[3] = x < 8 && y < 8 ? 0 : 255;
        }
    return engine::MakeSprite("Stripes", t, 20);
}

// std::to_string writes a double with six decimals and no exponent, which can go into the scene's
// JSON as it is.
std::string Number(double v) { return std::to_string(v); }

// Everything about a sprite follows from its index, with no random numbers, so the scene is the
// same on every run. Changing a constant here changes the picture and calls for a new reference.
std::string SpriteObject(int i) {
    const char* layers[] = {"Background", "Lake", "HouseBack", "Playground", "Default"};
    // The remainders scatter the sprites: x runs from -6.2 to 6.2 and y from -3.3 to 3.2. Sprite 1
    // lands at x = -6.2 + 3.7 = -2.5 and y = -3.3 + 5.3 = 2.0, with scale 0.3 + 2.9 = 3.2.
    const double x = -6.2 + (i * 37 % 125) / 10.0, y = -3.3 + (i * 53 % 66) / 10.0;
    const double scale = 0.3 + (i * 29 % 40) / 10.0;
    const std::string tint = i % 4 == 0 ? "[1, 0.8, 0.6, 0.55]" : i % 4 == 1 ? "[0.7, 1, 1, 1]" : "[1, 1, 1, 1]";
    // The choices hang together through the index: a negative y scale (i % 3 == 0) falls only on
    // SoftDisc, and flipX (i % 5 == 0) only on the Background layer.
    return R"({"name": "S)" + std::to_string(i) + R"(", "position": [)" + Number(x) + ", " + Number(y) +
           R"(, 0], "rotation": )" + std::to_string(i * 23 % 360) + R"(, "scale": [)" + Number(scale) + ", " +
           Number(scale * (i % 3 == 0 ? -1 : 1)) + R"(, 1], "components": [{"type": "SpriteRenderer", "sprite": ")" +
           (i % 3 == 2 ? "Stripes" : "SoftDisc") + R"(", "color": )" + tint + R"(, "flipX": )" +
           (i % 5 == 0 ? "true" : "false") + R"(, "sortingLayerName": ")" + layers[i % 5] + R"(", "sortingOrder": )" +
           std::to_string(i % 7) + "}]}";
}

std::string Lights() {
    // The two global lights share no layer: Sun leaves out Background, which Glow lights alone.
    // The text has no comma at its start or end; the caller joins it on.
    std::string lights = R"({"name": "Sun", "components": [{"type": "Light2D", "lightType": "Global",
        "color": [0.9, 0.85, 1], "intensity": 0.45, "targetSortingLayers": ["Lake", "HouseBack", "Playground", "Default"]}]},
      {"name": "Glow", "components": [{"type": "Light2D", "lightType": "Global", "color": [1, 1, 1], "intensity": 1,
        "targetSortingLayers": ["Background"]}]})";
    // Lamps go from x = -5 to 5.5, alternating between y = -1.2 and 1.5, and their outer radii
    // grow from 1.2 to 2.7. Neighbours are about 3.4 apart, so the circles overlap from the third
    // lamp on (1.8 + 2.1).
    for (int i = 0; i < 6; ++i)
        lights += R"(, {"name": "Lamp)" + std::to_string(i) + R"(", "position": [)" + Number(-5 + i * 2.1) + ", " +
                  Number(i % 2 ? 1.5 : -1.2) + R"(, 0], "components": [{"type": "Light2D", "lightType": "Point",
            "color": [1, )" + Number(0.5 + i * 0.08) + R"(, 0.4], "intensity": 0.9, "pointLightInnerRadius": 0.4,
            "pointLightOuterRadius": )" + Number(1.2 + i * 0.3) + "}]}";
    return lights;
}

// The scale of 0.01 makes the 260 by 120 sign 2.6 by 1.2 units in the world. Its order 3 on
// Playground lies within the sprites' orders 0 to 6.
constexpr const char* kCanvases = R"(
  {"name": "Sign", "position": [2.5, 1.2, 0], "scale": [0.01, 0.01, 1], "components": [
     {"type": "RectTransform", "sizeDelta": [260, 120]},
     {"type": "Canvas", "renderMode": "WorldSpace", "sortingLayerName": "Playground", "sortingOrder": 3}], "children": [
    {"name": "Plate", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
       {"type": "Image", "color": [0.2, 0.3, 0.8, 0.7]}]},
    {"name": "Words", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
       {"type": "TextLabel", "text": "Hello <b>there</b>", "fontSize": 40, "color": [1, 1, 0.6, 1],
        "horizontalAlignment": "Center", "verticalAlignment": "Middle"}]}]},
  {"name": "Overlay", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
    {"name": "Badge", "components": [{"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
        "anchoredPosition": [40, -40], "sizeDelta": [300, 300]}, {"type": "Image", "sprite": "SoftDisc", "fillAmount": 0.7}]},
    {"name": "Veil", "components": [{"type": "RectTransform", "anchorMin": [0.6, 0], "anchorMax": [1, 0.3], "sizeDelta": [0, 0]},
       {"type": "Image", "color": [1, 1, 1, 0.35]}]}]})";

class MixedPictureTest : public test::EngineFixture {};

TEST_F(MixedPictureTest, LooksAsItsReferencePicture) {
    engine().screen() = {480, 270};
    // The scene text refers to both pictures by the names given here, so they are added before it
    // is loaded.
    engine().sprites().Add(SoftDisc());
    engine().sprites().Add(Stripes());
    std::string objects = R"({"name": "Cam", "tag": "MainCamera", "position": [0, 0, -10],
        "components": [{"type": "Camera", "orthographicSize": 3.6, "backgroundColor": [0.3, 0.5, 0.7]}]})";
    for (int i = 0; i < 90; ++i) objects += "," + SpriteObject(i);
    // The camera opens the list without a comma and each later piece brings one before it, so the
    // joined text stays valid JSON.
    objects += "," + Lights() + "," + kCanvases;
    LoadSceneText("Mixed", R"({"objects": [)" + objects + "]}");
    Step();
    EXPECT_TRUE(test::LooksLikePicture(engine().GetService<engine::RenderService>()->DrawFrame(),
                                       test::ReferencePicture("Mixed")));
}

}  // namespace
