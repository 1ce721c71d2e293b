// Every part of the real world drawn at the game's picture size, as the headless driver draws it,
// against the picture kept of it. Faster drawing must leave each within one colour step.
#include <gtest/gtest.h>

#include "core/world/WorldManagerNames.h"
#include "platform/app/Engine.h"
#include "platform/render/FramePainter.h"
#include "platform/render/RenderService.h"
#include "tests/support/RealWorldFixture.h"
#include "tests/support/Pictures.h"

namespace {

using Parts = engine::EnumTraits<WorldManager::SceneNames>;

class WorldPicturesTest : public test::RealWorldFixture {};

TEST_F(WorldPicturesTest, EachPartLooksAsItsReferencePicture) {
    engine().screen() = {1920, 1080};
    LoadWorld();
    auto& render = *engine().GetService<engine::RenderService>();
    for (std::size_t i = 0; i < Parts::names.size(); ++i) {
        const auto part = static_cast<WorldManager::SceneNames>(i);
        LookAt(part);
        Step();
        const std::string name = "World" + std::string(Parts::names[i]);
        EXPECT_TRUE(test::LooksLikePicture(render.DrawFrame(), test::ReferencePicture(name)));
    }
}

TEST_F(WorldPicturesTest, TheLakeWithItsSwimmingFishDrawnAgainWhereItChangedIsTheLakeDrawnWhole) {
    engine().screen() = {1920, 1080};
    LoadWorld();
    auto& render = *engine().GetService<engine::RenderService>();
    render.DrawFrame();
    const std::uint64_t drawn = render.framesDrawn();
    for (int frame = 0; frame < 40; ++frame) {
        Step();
        render.DrawFrame();
    }
    EXPECT_EQ(render.framesDrawn(), drawn + 40) << "the fish moves every frame";
    const engine::DrawList list = engine::ListFrame(engine());
    engine::FrameBuffer whole;
    whole.Resize(list.width, list.height);
    list.PaintRows(whole, 0, list.height);
    EXPECT_TRUE(render.frame().rgba == whole.rgba);
}

}  // namespace
