// The real strip of "World" round the camera: its eleven parts, five skies and eight hills wrap
// without a gap, their closing joins are seamless, and the camera comes back where it rested.
#include <cmath>
#include <cstdlib>
#include <random>

#include <gtest/gtest.h>

#include "characters/Tuftkin.h"
#include "core/world/ParalaxScroller.h"
#include "platform/app/Engine.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderService.h"
#include "tests/support/RealWorldFixture.h"
#include "tests/core/world/RingInvariants.h"

namespace {

constexpr float kStart = 96;
constexpr float kStripLength = 11 * 19.2f;

class RealWorldCameraTest : public test::RealWorldFixture {
protected:
    ParalaxScroller& scroller() { return *ParalaxScroller::Instance(); }
    engine::Camera& camera() { return *engine::Camera::main(); }
    float CameraX() { return camera().transform().position().x; }
    void MoveCamera(float moveX) {
        camera().transform().SetPosition(camera().transform().position() + engine::Vector3{moveX, 0, 0});
        Step();
    }
    const engine::FrameBuffer& Draw() { return engine().GetService<engine::RenderService>()->DrawFrame(); }

    void ExpectRingsWhole() { test::ExpectRingsWhole(scroller(), kPartWidth); }

    // Moves the camera, as the fixture's walk does, until the join between the ring's last part
    // and its first lies in the middle of the view. The join drifts with its holder, so it is
    // aimed at again each frame.
    void CentreOnClosingJoin(const std::vector<engine::Ref<engine::Transform>>& parts, const std::vector<int>& order) {
        const int last = static_cast<int>(parts.size()) - 1;
        for (int frame = 0; frame < 60; ++frame) {
            const bool isJoined = order.front() != 0;
            const float join = isJoined ? parts[last]->position().x + kPartWidth / 2 : parts[0]->position().x - kPartWidth / 2;
            const float way = join - CameraX();
            if (isJoined && std::abs(way) < 1e-3f) return;
            MoveCamera(std::clamp(way, -kCameraStep, kCameraStep));
        }
        FAIL() << "the join was never in the middle of the view";
    }

    // How many rows of the picture change by more than a little from one side of its middle to
    // the other: across a seamless join only the rows where a hill line slopes, across a broken
    // one most of those a ring's picture covers.
    int RowsBrokenAtTheMiddle(const engine::FrameBuffer& picture) {
        const int middle = picture.width / 2;
        int broken = 0;
        for (int y = 0; y < picture.height; ++y) {
            const engine::Color left = picture.At(middle - 1, y);
            const engine::Color right = picture.At(middle, y);
            const float change = std::abs(left.r - right.r) + std::abs(left.g - right.g) + std::abs(left.b - right.b);
            if (change > 0.1f) ++broken;
        }
        return broken;
    }
};

TEST_F(RealWorldCameraTest, ANewGameOpensOverTheLakeWithTheRingsInTheirSceneOrder) {
    LoadWorld();
    Step(3);
    EXPECT_EQ(camera().transform().position(), (engine::Vector3{kStart, 0, -10}));
    const ParalaxScroller& rings = scroller();
    EXPECT_EQ(rings.sceneLayerOrder, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(rings.skyLayerOrder.size(), 5u);
    EXPECT_EQ(rings.middlegroundLayerOrder.size(), 8u);
    EXPECT_NEAR(rings.skySpeedCoef, 1 - 96 / kStripLength, 1e-5f);
    EXPECT_NEAR(rings.middlegroundSpeedCoef, 1 - 153.6f / kStripLength, 1e-5f);
    for (const engine::Log::Line& line : engine::Log::Lines()) EXPECT_EQ(line.level, engine::Log::Level::Info) << line.text;
}

TEST_F(RealWorldCameraTest, ARandomWalkOfFlicksKeepsTheStripWholeAndTheBackgroundsDrifting) {
    LoadWorld();
    test::WalkAtRandom(scroller(), kPartWidth, kStart, 7, 120, [this](float moveX) { MoveCamera(moveX); });
}

// The background is a colour no picture has: wherever it shows, the strip has a gap.
TEST_F(RealWorldCameraTest, TwoFullTurnsEachWayNeverShowTheCameraBackground) {
    engine().screen() = {320, 180};
    LoadWorld();
    camera().backgroundColor = {1, 0, 1, 1};
    std::mt19937 random(11);
    std::uniform_real_distribution<float> flick(0.5f * kPartWidth, 0.999f * kPartWidth);
    const auto walk = [&](float side, float way) {
        for (float gone = 0; gone < way;) {
            const float step = flick(random);
            MoveCamera(side * step);
            gone += step;
            const engine::FrameBuffer& picture = Draw();
            int shown = 0;
            for (std::size_t i = 0; i + 3 < picture.rgba.size(); i += 4)
                shown += picture.rgba[i] == 255 && picture.rgba[i + 1] == 0 && picture.rgba[i + 2] == 255;
            ASSERT_EQ(shown, 0) << "at camera x " << CameraX();
        }
    };
    walk(1, 2 * kStripLength);
    walk(-1, 4 * kStripLength);
}

TEST_F(RealWorldCameraTest, TheClosingJoinOfEveryRingIsSeamless) {
    engine().screen() = {960, 540};
    LoadWorld();
    ParalaxScroller& rings = scroller();
    // Each ring is looked at without the rings in front of it.
    struct Join {
        const char* ring;
        std::vector<engine::Ref<engine::Transform>>& parts;
        std::vector<int>& order;
        std::vector<const char*> inFront;
    };
    for (const Join& join : {Join{"scene", rings.sceneParts, rings.sceneLayerOrder, {}},
                             Join{"sky", rings.skyParts, rings.skyLayerOrder, {"SceneHolder", "MiddlegroundLayer"}},
                             Join{"middleground", rings.middlegroundParts, rings.middlegroundLayerOrder, {"SceneHolder"}}}) {
        SCOPED_TRACE(join.ring);
        CentreOnClosingJoin(join.parts, join.order);
        std::vector<engine::Object*> hidden;
        for (const char* name : join.inFront) hidden.push_back(engine().FindObject(name));
        for (engine::Object* object : hidden) object->SetActive(false);
        Step();
        EXPECT_LE(RowsBrokenAtTheMiddle(Draw()), 540 * 3 / 100) << "at camera x " << CameraX();
        for (engine::Object* object : hidden) object->SetActive(true);
    }
}

TEST_F(RealWorldCameraTest, AfterANewStartTheCameraAndTheStripAreWhereTheyRested) {
    LoadWorld();
    for (int i = 0; i < 14; ++i) MoveCamera(-9.1f);
    Step();
    const engine::Vector3 rested = camera().transform().position();
    std::vector<engine::Vector3> parts;
    for (const auto& part : scroller().sceneParts) parts.push_back(part->position());
    const std::vector<int> order = scroller().sceneLayerOrder;
    const float skyX = engine().FindObject("SkyLayer")->transform().position().x;

    PauseAndReloadWorld();
    Step(3);

    EXPECT_EQ(camera().transform().position(), rested);
    EXPECT_EQ(scroller().sceneLayerOrder, order);
    for (std::size_t i = 0; i < parts.size(); ++i) EXPECT_EQ(scroller().sceneParts[i]->position(), parts[i]) << i;
    EXPECT_NEAR(engine().FindObject("SkyLayer")->transform().position().x, skyX, 1e-3f);
    ExpectRingsWhole();
}

}  // namespace

// Carried into the outer tenth of the screen, a character walks toward the scroll and the camera
// carries her; brought back inside, she stops and stands again.
TEST_F(RealWorldCameraTest, LumsaCarriedToTheScreensEdgeWalksWhileTheCameraScrolls) {
    LoadWorld();
    LookAt(WorldManager::SceneNames::LumsaHouse);
    Tuftkin& lumsa = Get<Tuftkin>("TuftkinLumsa");
    const float resting = CameraX();
    const float y = lumsa.transform().position().y;

    DragOver(lumsa, WorldManager::SceneNames::LumsaHouse, {resting + 0.45f * kPartWidth, y});
    Step(5);
    EXPECT_GT(CameraX(), resting);
    EXPECT_TRUE(lumsa.isCharacterWalking);
    EXPECT_EQ(lumsa.characterInteraction, WorldManager::CharacterInteractionTypes::walk);
    EXPECT_EQ(lumsa.transform().localScale().x, 1) << "facing the scroll, to the right";

    LetGo({CameraX(), y});
    Step();
    EXPECT_FALSE(lumsa.isCharacterWalking) << "her own drop ends the walk";
    EXPECT_EQ(lumsa.characterInteraction, WorldManager::CharacterInteractionTypes::stand);
}
