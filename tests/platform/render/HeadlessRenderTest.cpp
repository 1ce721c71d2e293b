/*
 * Draws small scenes without a window and checks single pixels of the result. The fixture
 * registers sprites of plain colours, a test describes a scene as JSON text, and one engine frame
 * is run before colours are read at world points. The tests cover placement, draw order, blending,
 * flips, rotation, lights, visibility and missing sprites. The last one goes through a script that
 * writes the picture to a PNG and decodes it again.
 */
#include <gmock/gmock.h>

#include "platform/app/ScriptPlayer.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderService.h"
#include "platform/render/SpriteDecoding.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Color;

// A picture of one colour, or of two halves (left, right), `pixels` square.
engine::SpritePtr Solid(const std::string& name, Color left, Color right, int pixels = 50) {
    auto t = std::make_shared<engine::Texture>();
    t->Resize(pixels, pixels);
    for (int y = 0; y < pixels; ++y)
        for (int x = 0; x < pixels; ++x) {
            // With 50 pixels, columns 0 to 24 take the left colour and 25 to 49 the right one.
            const Color c = x < pixels / 2 ? left : right;
            // Rows follow one another with four bytes per pixel, so pixel (1, 2) of a 50 wide
            // picture starts at byte (2 * 50 + 1) * 4 = 404.
            std::uint8_t* p = &t->rgba[(y * pixels + x) * 4];
            // The cast drops the fraction. Alpha is set to 255 whatever the colours say, so these
            // pictures are opaque.
            p[0] = static_cast<std::uint8_t>(c.r * 255), p[1] = static_cast<std::uint8_t>(c.g * 255);
            p[2] = static_cast<std::uint8_t>(c.b * 255), p[3] = 255;
        }
    return engine::MakeSprite(name, t, 50);
}

constexpr Color kRed{1, 0, 0}, kBlue{0, 0, 1}, kGreen{0, 1, 0}, kWhite{1, 1, 1}, kBlack{0, 0, 0};
constexpr Color kSky{0.2f, 0.4f, 0.6f};

// 200x100 pixels showing 4x2 units around the origin: 50 pixels per unit, one unit per test sprite.
class HeadlessRenderTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine().screen() = {200, 100};
        engine().sprites().Add(Solid("Red", kRed, kRed));
        engine().sprites().Add(Solid("Blue", kBlue, kBlue));
        engine().sprites().Add(Solid("White", kWhite, kWhite));
        engine().sprites().Add(Solid("RedGreen", kRed, kGreen));
    }

    // The text is placed after the camera and a comma, so it must hold at least one object. The
    // frame run at the end lets the new objects update before anything is drawn.
    void Show(const std::string& objects) {
        LoadSceneText("Picture", R"({"objects": [{"name": "Cam", "tag": "MainCamera", "position": [0, 0, -10],
            "components": [{"type": "Camera", "orthographicSize": 1, "backgroundColor": [0.2, 0.4, 0.6]}]}, )" +
                                     objects + "]}");
        Step();
    }

    // The colour at a world point.
    Color At(float x, float y) {
        const auto& frame = engine().GetService<engine::RenderService>()->DrawFrame();
        // World (-1, 0) becomes pixel (50, 50). The upper edges are outside the frame, as x = 2
        // would give column 200 of 200, so points must stay below x = 2 and y = 1.
        return frame.At(static_cast<int>(100 + x * 50), static_cast<int>(50 + y * 50));
    }
};

// The text in more goes into the SpriteRenderer and that in objectMore onto the object itself.
// Either must begin with a comma, as it continues a list of fields.
std::string Sprite(const std::string& name, const std::string& sprite, float x, float y, const std::string& more = "",
                   const std::string& objectMore = "") {
    return R"({"name": ")" + name + R"(", "position": [)" + std::to_string(x) + ", " + std::to_string(y) + "]" + objectMore +
           R"(, "components": [{"type": "SpriteRenderer", "sprite": ")" + sprite + "\"" + more + "}]}";
}

MATCHER_P(LooksLike, expected, "") {
    // About two and a half steps of an 8-bit channel, which leaves room for rounding in the
    // blending and lighting. Alpha is not compared.
    const float tolerance = 2.5f / 255;
    *result_listener << "the colour is (" << arg.r << ", " << arg.g << ", " << arg.b << ")";
    return std::abs(arg.r - expected.r) <= tolerance && std::abs(arg.g - expected.g) <= tolerance &&
           std::abs(arg.b - expected.b) <= tolerance;
}

TEST_F(HeadlessRenderTest, SpriteCoversItsUnitAndTheBackgroundShowsElsewhere) {
    // The sprite spans x from -1.5 to -0.5, so -1.4 is just inside it and -0.4 just outside.
    Show(Sprite("A", "Red", -1, 0));
    EXPECT_THAT(At(-1, 0), LooksLike(kRed));
    EXPECT_THAT(At(-1.4f, 0.4f), LooksLike(kRed));
    EXPECT_THAT(At(-0.4f, 0), LooksLike(kSky));
    EXPECT_THAT(At(1, 0), LooksLike(kSky));
}

TEST_F(HeadlessRenderTest, OverlapShowsTheFrontSpriteOnTop) {
    // Front spans 0.3 to 1.3 and Back 0.7 to 1.7, so x = 1 lies in both and 1.5 only in Back.
    // Front is listed first in the scene, so drawing in scene order would put it underneath.
    Show(Sprite("Front", "Red", 0.8f, 0, R"(, "sortingOrder": 1)") + "," + Sprite("Back", "Blue", 1.2f, 0) + "," +
         Sprite("Lake", "White", -1, 0, R"(, "sortingLayerName": "Playground")") + "," +
         Sprite("Ground", "Blue", -0.8f, 0, R"(, "sortingLayerName": "Lake")"));
    EXPECT_THAT(At(1, 0), LooksLike(kRed));
    EXPECT_THAT(At(1.5f, 0), LooksLike(kBlue));
    EXPECT_THAT(At(-0.9f, 0), LooksLike(kWhite)) << "Playground is in front of Lake";
    EXPECT_THAT(At(-0.4f, 0), LooksLike(kBlue));
}

TEST_F(HeadlessRenderTest, TintAlphaBlendsWithWhatIsBehind) {
    Show(Sprite("A", "White", 0, 0, R"(, "color": [1, 0, 0, 0.5])"));
    // Half of the red tint over half of the sky gives (0.6, 0.2, 0.3).
    const Color expected{(1 + kSky.r) / 2, kSky.g / 2, kSky.b / 2};
    EXPECT_THAT(At(0, 0), LooksLike(expected));
}

TEST_F(HeadlessRenderTest, FlipsAndRotationTurnThePicture) {
    // The three sprites are one unit wide with gaps between them, so each sample falls on one half
    // of a single sprite.
    Show(Sprite("Plain", "RedGreen", -1.2f, 0) + "," + Sprite("Flipped", "RedGreen", 0, 0, R"(, "flipX": true)") + "," +
         Sprite("Turned", "RedGreen", 1.2f, 0, "", R"(, "rotation": 90)"));
    EXPECT_THAT(At(-1.4f, 0), LooksLike(kRed));
    EXPECT_THAT(At(-1.0f, 0), LooksLike(kGreen));
    EXPECT_THAT(At(-0.2f, 0), LooksLike(kGreen));
    EXPECT_THAT(At(0.2f, 0), LooksLike(kRed));
    // A quarter turn counter-clockwise puts the left (red) half at the bottom.
    EXPECT_THAT(At(1.2f, -0.3f), LooksLike(kRed));
    EXPECT_THAT(At(1.2f, 0.3f), LooksLike(kGreen));
}

TEST_F(HeadlessRenderTest, WithoutAnyLightSpritesAreUnlit) {
    Show(Sprite("A", "White", 0, 0));
    EXPECT_THAT(At(0, 0), LooksLike(kWhite));
}

TEST_F(HeadlessRenderTest, GlobalLightLightsOnlyItsTargetLayers) {
    Show(Sprite("Lit", "White", -1, 0, R"(, "sortingLayerName": "Playground")") + "," + Sprite("Dark", "White", 1, 0) +
         R"(, {"name": "Sun", "components": [{"type": "Light2D", "lightType": "Global", "color": [1, 0.5, 0.25],
              "intensity": 0.8, "targetSortingLayers": ["Playground"]}]})");
    // The light colour times the intensity of 0.8 gives (0.8, 0.4, 0.2), and on a white sprite
    // that is the colour seen.
    EXPECT_THAT(At(-1, 0), LooksLike(Color(0.8f, 0.4f, 0.2f)));
    EXPECT_THAT(At(1, 0), LooksLike(kBlack)) << "a layer no light targets is dark once lights exist";
    EXPECT_THAT(At(0, 0.8f), LooksLike(kSky)) << "the background is not lit";
}

TEST_F(HeadlessRenderTest, PointLightIsFullInsideTheInnerRadiusAndFadesToTheOuter) {
    // Floor is scaled to fill the whole 4 by 2 view, so the samples differ only by their distance
    // from the lamp.
    Show(R"({"name": "Floor", "scale": [4, 2, 1], "components": [{"type": "SpriteRenderer", "sprite": "White"}]},
            {"name": "Lamp", "position": [-1, 0, 0], "components": [{"type": "Light2D", "lightType": "Point",
              "color": [0, 1, 0], "intensity": 1, "pointLightInnerRadius": 0.2, "pointLightOuterRadius": 0.6}]})");
    EXPECT_THAT(At(-1.1f, 0), LooksLike(kGreen));
    // The point is 0.4 from the lamp, midway between 0.2 and 0.6. The wider tolerance is needed
    // because the colour belongs to a whole pixel: the centre of column 70 is at x = -0.59, where
    // a linear fade gives 0.475.
    EXPECT_NEAR(At(-0.6f, 0).g, 0.5f, 0.03f) << "halfway between the radii";
    EXPECT_THAT(At(0.5f, 0), LooksLike(kBlack));
}

TEST_F(HeadlessRenderTest, AnOpaquePictureHidesTheBackgroundOnlyWhereItCoversEveryPixel) {
    // 3.96 units are 198 pixels, which leaves one column free at each side of the 200.
    Show(Sprite("Wall", "Red", 0, 0, "", R"(, "scale": [3.96, 2, 1])"));
    EXPECT_THAT(At(0, 0), LooksLike(kRed));
    // Reads the picture that At() has just drawn, by pixel, to reach columns 0 and 199 directly.
    const auto& frame = engine().GetService<engine::RenderService>()->frame();
    EXPECT_THAT(frame.At(0, 50), LooksLike(kSky)) << "a pixel wide strip is left at each side";
    EXPECT_THAT(frame.At(199, 50), LooksLike(kSky));
    engine().FindObject("Wall")->transform().SetLocalScale({4, 2, 1});
    Step();
    // At a scale of 4 the wall is exactly 200 pixels wide. These two points fall on pixel columns
    // 0 and 199, which showed sky before.
    EXPECT_THAT(At(-1.99f, 0), LooksLike(kRed)) << "covered from edge to edge";
    EXPECT_THAT(At(1.99f, 0.99f), LooksLike(kRed));
}

TEST_F(HeadlessRenderTest, RenderersKnowWhetherACameraSawThem) {
    // Away is at x = 10, while the view ends at x = 2. This test does not call At(), so visibility
    // has to be known from the engine frame that Show() runs.
    Show(Sprite("Seen", "Red", 0, 0) + "," + Sprite("Away", "Red", 10, 0));
    auto* seen = engine().FindObject("Seen")->GetComponent<engine::SpriteRenderer>();
    auto* away = engine().FindObject("Away")->GetComponent<engine::SpriteRenderer>();
    EXPECT_TRUE(seen->isVisible());
    EXPECT_FALSE(away->isVisible());
    engine().FindObject("Cam")->GetComponent<engine::Camera>()->SetEnabled(false);
    // Visibility is checked again after a frame in which no camera was on, so the earlier answer
    // must not linger.
    Step();
    EXPECT_FALSE(seen->isVisible());
}

TEST_F(HeadlessRenderTest, MissingSpriteDrawsABoxAndLogsOnce) {
    // Two sprites ask for the same missing name and the log must hold one entry for it. Both stand
    // a unit from the centre, so the sky still shows between them.
    Show(Sprite("A", "NoSuchPicture", -1, 0) + "," + Sprite("B", "NoSuchPicture", 1, 0));
    EXPECT_EQ(engine::Log::Count("Sprite not found: NoSuchPicture"), 1);
    EXPECT_THAT(At(1, 0), ::testing::Not(LooksLike(kSky)));
    EXPECT_THAT(At(0, 0), LooksLike(kSky));
}

TEST_F(HeadlessRenderTest, ScreenshotStepWritesTheCurrentPictureAsPng) {
    Show(Sprite("A", "Red", 0, 0));
    engine::ScriptPlayer player(engine());
    // The services add their own steps to the player, so this has to come before the script text
    // with the screenshot step is loaded.
    for (const auto& service : engine().services()) service->AddScriptSteps(player);
    const auto file = dataFolder() / "shot.png";
    std::filesystem::create_directories(dataFolder());
    ASSERT_TRUE(player.LoadText(R"([{"frames": 1}, {"screenshot": ")" + file.string() + R"("}])"));
    ASSERT_TRUE(player.Run());
    // Reading the file back checks what was written to disk and not just the frame in memory.
    const auto shot = engine::DecodeSpriteFile(file, "shot");
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->pixelWidth(), 200);
    EXPECT_EQ(shot->pixelHeight(), 100);
    // Row 50, column 100 is the centre of the 200 by 100 picture, well inside the red sprite.
    const std::uint8_t* centre = &shot->texture->rgba[(50 * 200 + 100) * 4];
    EXPECT_THAT(std::vector<int>(centre, centre + 3), ::testing::ElementsAre(255, 0, 0));
    // A screenshot step needs a file name, so a number is refused when the script is loaded,
    // before anything runs.
    EXPECT_FALSE(player.LoadText(R"([{"screenshot": 3}])"));
}

}  // namespace
