// While objects are dragged, the camera scrolls toward a side when the dragged object nearest to
// it is in the outer tenth of the screen, and carries every dragged object along.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/world/WorldManager.h"
#include "tests/core/world/SwipeFixture.h"

namespace {

struct EdgeCase {
    const char* name;
    // The crates' viewport x, in the order their drags begin.
    std::vector<float> viewportX;
    // -1 scrolls left, 1 right, 0 not at all.
    float side;
    int nearest;
};

class EdgeScrollTest : public test::SwipeFixture, public ::testing::WithParamInterface<EdgeCase> {
protected:
    // The crates are dragged, one finger each, and then held at their places.
    void HoldCrates(const std::vector<float>& viewportX) {
        LoadSwipe(static_cast<int>(viewportX.size()));
        for (std::size_t i = 0; i < viewportX.size(); ++i) Grab(Crate(static_cast<int>(i)), static_cast<engine::FingerId>(i));
        for (std::size_t i = 0; i < viewportX.size(); ++i) PutAtViewportX(Crate(static_cast<int>(i)), viewportX[i]);
    }
};

TEST_P(EdgeScrollTest, TheNearestCrateToASideDecidesTheScroll) {
    const EdgeCase& edge = GetParam();
    HoldCrates(edge.viewportX);
    ASSERT_FLOAT_EQ(CameraX(), 0) << "grabbing moved nothing";
    std::vector<float> before;
    for (std::size_t i = 0; i < edge.viewportX.size(); ++i)
        before.push_back(Crate(static_cast<int>(i)).transform().position().x);

    Step();

    const float scroll = edge.side * 5 * FrameTime();
    EXPECT_FLOAT_EQ(CameraX(), scroll);
    EXPECT_EQ(swiper().closestObjectToEdgeIndex, edge.nearest);
    for (std::size_t i = 0; i < before.size(); ++i)
        EXPECT_FLOAT_EQ(Crate(static_cast<int>(i)).transform().position().x, before[i] + scroll) << "crate " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Places, EdgeScrollTest,
    ::testing::Values(EdgeCase{"LeftEdge", {0.05f}, -1, 0}, EdgeCase{"RightEdge", {0.95f}, 1, 0},
                      // 1/16 and 15/16 are exactly as far from their sides.
                      EdgeCase{"TieGoesToTheEarlierDragOnTheLeft", {0.0625f, 0.9375f}, -1, 0},
                      EdgeCase{"TieGoesToTheEarlierDragOnTheRight", {0.9375f, 0.0625f}, 1, 0},
                      EdgeCase{"TheNearerOfTwo", {0.92f, 0.35f, 0.03f}, -1, 2},
                      EdgeCase{"InsideTheBand", {0.35f}, 0, 0}, EdgeCase{"ExactlyATenth", {0.1f}, 0, 0},
                      EdgeCase{"ExactlyNineTenths", {0.9f}, 0, 0},
                      // 0.4 from the left side, and 0.40625 (exact in binary) from the right.
                      EdgeCase{"TheMiddleFifthNeverCounts", {0.4f, 0.59375f}, 0, -1}),
    [](const auto& info) { return std::string(info.param.name); });

class EdgeScrollCarryTest : public test::SwipeFixture {};

TEST_F(EdgeScrollCarryTest, TheCrateKeepsItsPlaceOnTheScreenWhileTheCameraScrolls) {
    LoadSwipe(1);
    Grab(Crate(0), 0);
    PutAtViewportX(Crate(0), 0.96f);
    const float onScreen = ScreenOf(Crate(0).transform().position()).x;
    Step(30);
    EXPECT_NEAR(CameraX(), 5, 1e-3f) << "5 units a second";
    EXPECT_NEAR(ScreenOf(Crate(0).transform().position()).x, onScreen, 1e-2f);
    // Back inside, the scroll stops.
    MoveTo({500, 250});
    const float stopped = CameraX();
    Step(5);
    EXPECT_FLOAT_EQ(CameraX(), stopped);
    Up();
}

TEST_F(EdgeScrollCarryTest, ACrateListedTwiceMovesOnceAFrame) {
    LoadSwipe(1);
    Grab(Crate(0), 0);
    // As a second finger on it would.
    WorldManager::SetObjectToBeingDragged(true, &Crate(0));
    ASSERT_EQ(swiper().currentObjectsDragged.size(), 2u);
    PutAtViewportX(Crate(0), 0.03f);
    const float before = Crate(0).transform().position().x;
    Step();
    EXPECT_NEAR(Crate(0).transform().position().x - before, CameraX(), 1e-5f);
    EXPECT_EQ(swiper().currentDragPositions.size(), 2u) << "one slot per entry";

    // Its second end leaves the first entry.
    WorldManager::SetObjectToBeingDragged(false, &Crate(0));
    EXPECT_EQ(swiper().currentObjectsDragged.size(), 1u);
    Up();
}

TEST_F(EdgeScrollCarryTest, FiftyOneDraggedEntriesAreAllCarried) {
    LoadSwipe(1);
    Grab(Crate(0), 0);
    for (int i = 0; i < 50; ++i) WorldManager::SetObjectToBeingDragged(true, &Crate(0));
    PutAtViewportX(Crate(0), 0.97f);
    Step();
    EXPECT_EQ(swiper().currentDragPositions.size(), 51u);
    EXPECT_GT(CameraX(), 0);
    Up();
}

}  // namespace
