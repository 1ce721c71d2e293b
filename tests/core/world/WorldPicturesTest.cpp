// Every part of the real world drawn at the game's picture size, as the headless driver draws it,
// against the picture kept of it. Faster drawing must leave each within one colour step. At night
// the world is its day picture under the night lights.
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "core/world/DayNightManager.h"
#include "core/world/House.h"
#include "core/world/WorldManagerNames.h"
#include "objects/lamps/LightSwitch.h"
#include "platform/render/Camera.h"
#include "platform/render/Light2D.h"
#include "platform/app/Engine.h"
#include "platform/render/FramePainter.h"
#include "platform/render/RenderService.h"
#include "tests/support/RealWorldFixture.h"
#include "tests/support/Pictures.h"

namespace {

using Parts = engine::EnumTraits<WorldManager::SceneNames>;

// Works on the real world's scenes and compares colours at world positions, so that a test names a
// spot in the scene and not a pixel.
class WorldPicturesTest : public test::RealWorldFixture {
protected:
    // The pixel the main camera shows a world point at.
    static engine::Color PixelAt(const engine::FrameBuffer& frame, engine::Vector2 world) {
        // Uses the camera as it stands now, not as it stood when the frame was drawn. Frames
        // compared with each other must be taken without moving the camera in between, and the
        // point must lie on the screen.
        const engine::Vector3 screen = engine::Camera::main()->WorldToScreenPoint({world.x, world.y, 0});
        return frame.At(static_cast<int>(screen.x), static_cast<int>(screen.y));
    }
    // A colour under a light, as the drawing works it out, within its rounding to a colour step.
    static ::testing::AssertionResult IsLitAs(engine::Color drawn, engine::Color dayColour, engine::Color light) {
        // Light multiplies the day colour and is cut off at full brightness: 0.8 under a light of
        // 1.5 gives 1, not 1.2.
        const auto lit = [](float day, float by) { return std::min(1.0f, day * by); };
        const engine::Color expected{lit(dayColour.r, light.r), lit(dayColour.g, light.g), lit(dayColour.b, light.b), 1};
        // One colour step is 1/255; the extra hundredth absorbs float error, so a channel off by
        // one step passes and one off by two fails. Alpha is not compared.
        constexpr float kStep = 1.01f / 255;
        if (std::abs(drawn.r - expected.r) <= kStep && std::abs(drawn.g - expected.g) <= kStep &&
            std::abs(drawn.b - expected.b) <= kStep)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "drawn (" << drawn.r * 255 << ", " << drawn.g * 255 << ", " << drawn.b * 255
                                             << "), expected (" << expected.r * 255 << ", " << expected.g * 255 << ", "
                                             << expected.b * 255 << ")";
    }
};

TEST_F(WorldPicturesTest, EachPartLooksAsItsReferencePicture) {
    engine().screen() = {1920, 1080};
    LoadWorld();
    auto& render = *engine().GetService<engine::RenderService>();
    for (std::size_t i = 0; i < Parts::names.size(); ++i) {
        const auto part = static_cast<WorldManager::SceneNames>(i);
        LookAt(part);
        // The frame after LookAt lets the world react to the new camera position before it is
        // drawn.
        Step();
        const std::string name = "World" + std::string(Parts::names[i]);
        // An expectation, not an assertion, so one part that differs does not hide the result of
        // those after it.
        EXPECT_TRUE(test::LooksLikePicture(render.DrawFrame(), test::ReferencePicture(name)));
    }
}

TEST_F(WorldPicturesTest, TheLakeWithItsSwimmingFishDrawnAgainWhereItChangedIsTheLakeDrawnWhole) {
    engine().screen() = {1920, 1080};
    LoadWorld();
    auto& render = *engine().GetService<engine::RenderService>();
    render.DrawFrame();
    // Counted after the first full drawing, so the difference below covers just the 40 frames of
    // the loop.
    const std::uint64_t drawn = render.framesDrawn();
    for (int frame = 0; frame < 40; ++frame) {
        Step();
        render.DrawFrame();
    }
    EXPECT_EQ(render.framesDrawn(), drawn + 40) << "the fish moves every frame";
    // Lists the same moment again and paints all its rows into a fresh buffer. The comparison is
    // exact, without the tolerance of a colour step, so a single stale pixel left by the 40
    // partial drawings fails it.
    const engine::DrawList list = engine::ListFrame(engine());
    engine::FrameBuffer whole;
    whole.Resize(list.width, list.height);
    list.PaintRows(whole, 0, list.height);
    EXPECT_TRUE(render.frame().rgba == whole.rgba);
}

TEST_F(WorldPicturesTest, AtNightAPixelIsItsDayColourTimesItsLightAndBrighterWithinTheLampsReach) {
    using Scene = WorldManager::SceneNames;
    engine().screen() = {1920, 1080};
    LoadWorld();
    OpenHouse(Scene::LumsaHouse);
    LookAt(Scene::LumsaHouse);
    // The house must have finished opening before the day picture, and the change to night must be
    // complete after the 5.1 seconds below. Anything still moving or fading would differ between
    // the pictures for reasons other than the light.
    StepSeconds(0.6);
    auto& render = *engine().GetService<engine::RenderService>();
    // Kept by value, like the two pictures after it, because the service goes on drawing while
    // this one is still needed.
    const engine::FrameBuffer day = render.DrawFrame();
    DayNightManager& dayNight = *DayNightManager::Instance();
    dayNight.ToggleDayNightMode();
    StepSeconds(5.1);
    const engine::FrameBuffer night = render.DrawFrame();
    LightSwitch& lamp = *HouseOf(Scene::LumsaHouse).houseLamp;
    lamp.OnTouchDownHandler();
    Step();
    const engine::FrameBuffer lampLit = render.DrawFrame();

    const float x = Part(Scene::LumsaHouse).position().x;
    struct Sample {
        const char* what;
        engine::Vector2 at;
        engine::Color light;
    };
    // The places are relative to the part, so they hold wherever it stands in the ring. Sky and
    // ground share one night colour, while the wall of the room is lit by the colour of its house.
    const Sample samples[] = {
        {"the sky", {x - 5.85f, 1.65f}, dayNight.nightColorBackAndForeground},
        {"the ground", {x, -4.35f}, dayNight.nightColorBackAndForeground},
        {"a wall of the room", {x - 2.85f, 1.35f}, HouseOf(Scene::LumsaHouse).nightColorHouse},
    };
    for (const Sample& sample : samples) {
        SCOPED_TRACE(sample.what);
        EXPECT_TRUE(IsLitAs(PixelAt(night, sample.at), PixelAt(day, sample.at), sample.light));
        EXPECT_EQ(PixelAt(lampLit, sample.at), PixelAt(night, sample.at)) << "beyond the lamp's reach";
    }
    // Within the inner radius of the bulb the open house lights (0.4 below the lamp), its light
    // adds to the window's.
    const engine::Light2D& bulb = *lamp.lightBulbDrag;
    const engine::Vector2 nearBulb = bulb.transform().position().XY() + engine::Vector2{-0.6f, 0.2f};
    // Within the inner radius the light has not begun to fall off, so the bulb counts with its
    // full colour times intensity. Further out the sum below would be too bright, so the test
    // stops here.
    ASSERT_LT(0.63f, bulb.pointLightInnerRadius);
    const engine::Color window = HouseOf(Scene::LumsaHouse).nightColorHouse;
    // The sum may exceed 1 and must not be cut off yet. With a window of 0.4 and a bulb of 0.9, a
    // day colour of 0.5 becomes 0.65; cutting the light to 1 first would give 0.5.
    const engine::Color both{window.r + bulb.color.r * bulb.intensity, window.g + bulb.color.g * bulb.intensity,
                             window.b + bulb.color.b * bulb.intensity, 1};
    EXPECT_TRUE(IsLitAs(PixelAt(night, nearBulb), PixelAt(day, nearBulb), window));
    EXPECT_TRUE(IsLitAs(PixelAt(lampLit, nearBulb), PixelAt(day, nearBulb), both));
}

}  // namespace
