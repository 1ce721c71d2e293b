// The rings of parts follow the camera on the tiny world: one wrap per change of the nearest
// part, the background holders drifting at their speeds.
#include <gtest/gtest.h>

#include "platform/app/Engine.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "tests/core/world/CameraRingFixture.h"
#include "tests/core/world/RingInvariants.h"

namespace {

class ParalaxRingTest : public test::CameraRingFixture {
protected:
    void ExpectRingsWhole() { test::ExpectRingsWhole(scroller(), kPartWidth); }

    std::vector<float> SceneX() {
        std::vector<float> x;
        for (const auto& part : scroller().sceneParts) x.push_back(part->position().x);
        return x;
    }
};

TEST_F(ParalaxRingTest, TheRingLengthsGiveTheHoldersTheirSpeeds) {
    LoadWorld();
    const ParalaxScroller& rings = scroller();
    EXPECT_FLOAT_EQ(rings.lenghtOfScene, 110);
    EXPECT_FLOAT_EQ(rings.lenghtOfSky, 50);
    EXPECT_FLOAT_EQ(rings.lenghtOfMiddleground, 70);
    EXPECT_FLOAT_EQ(rings.skySpeedCoef, 1 - 50.0f / 110);
    EXPECT_FLOAT_EQ(rings.middlegroundSpeedCoef, 1 - 70.0f / 110);
    EXPECT_EQ(rings.sceneParts.size(), 11u);
    EXPECT_EQ(rings.sceneLayerOrder, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(rings.skyLayerOrder, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_TRUE(rings.areScenesLoaded());
}

// Flicks of up to a screen a frame, now and then a rest, never leave a gap, a doubled part or a
// ring out of order, and the holders drift by their speed times the camera's way.
TEST_F(ParalaxRingTest, ARandomWalkKeepsEveryRingWholeAndTheHoldersDrifting) {
    LoadWorld();
    test::WalkAtRandom(scroller(), kPartWidth, kCameraStart, 20240611, 400, [this](float moveX) { MoveCamera(moveX); });
    EXPECT_NE(CameraX(), kCameraStart) << "the walk went somewhere";
}

TEST_F(ParalaxRingTest, TheFirstMovementOfANewGameWrapsNothing) {
    LoadWorld();
    const std::vector<float> before = SceneX();
    MoveCamera(0.9f * kPartWidth);
    EXPECT_EQ(SceneX(), before) << "the nearest part changed, but nothing jumped";
    EXPECT_FALSE(scroller().isLoadingSavedPosition);
    MoveCamera(0.9f * kPartWidth);
    EXPECT_NE(SceneX(), before) << "from the second movement on, parts wrap";
    ExpectRingsWhole();
}

TEST_F(ParalaxRingTest, EqualDistancesGoToTheEarlierPartOfTheRing) {
    LoadWorld();
    ParalaxScroller& rings = scroller();
    // Half-way between the sixth and the seventh part.
    Camera().SetPosition({55, 0, -10});
    EXPECT_EQ(rings.GetClosestLayer(rings.sceneParts), rings.sceneParts[5].Get());
    // Walk right until the first part has jumped to the far end, right of the last one.
    for (int i = 0; i < 10; ++i) MoveCamera(5);
    ASSERT_NEAR(rings.sceneParts[0]->position().x, 110, 1e-3f);
    Camera().SetPosition({105, 0, -10});
    EXPECT_EQ(rings.GetClosestLayer(rings.sceneParts), rings.sceneParts[0].Get())
        << "the earlier in the ring's array, though it stands right of the other";
}

TEST_F(ParalaxRingTest, APausedWorldNeitherWrapsNorDrifts) {
    LoadWorld();
    MoveCamera(1);
    const std::vector<float> before = SceneX();
    const float skyX = engine().FindObject("SkyHolder")->transform().position().x;
    WorldManager::Instance()->SetGamePaused(true);
    for (int i = 0; i < 5; ++i) MoveCamera(8);
    EXPECT_EQ(SceneX(), before);
    EXPECT_FLOAT_EQ(engine().FindObject("SkyHolder")->transform().position().x, skyX);
}

class ParalaxSceneRingTest : public test::EngineFixture {};

TEST_F(ParalaxSceneRingTest, ASceneRingWithoutLengthIsAnErrorAndHoldsTheBackgroundsStill) {
    LoadSceneText("Rings", R"({"objects": [
      {"name": "Camera", "tag": "MainCamera", "components": [{"type": "Camera"}]},
      {"name": "Scroller", "components": [{"type": "ParalaxScroller", "sceneStart": "Start", "sceneEnd": "Start",
         "skyParts": ["Sky"], "skyEnd": "SkyEnd"}]},
      {"name": "Start"}, {"name": "Sky"}, {"name": "SkyEnd", "position": [10, 0]}]})");
    const ParalaxScroller& rings = Get<ParalaxScroller>("Scroller");
    EXPECT_EQ(engine::Log::Count("The scene ring has no length"), 1);
    EXPECT_FLOAT_EQ(rings.skySpeedCoef, 0);
    EXPECT_FLOAT_EQ(rings.middlegroundSpeedCoef, 0);
}

}  // namespace
