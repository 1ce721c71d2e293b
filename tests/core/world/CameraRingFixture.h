#pragma once
#include "core/world/ParalaxScroller.h"
#include "tests/core/world/WorldFixture.h"

namespace test {

// The tiny world with a camera and two background rings. The screen is 1000x500 pixels and the
// camera, at (50, 0, -10) over the sixth of the eleven parts (10 wide), shows 10 units. The sky
// holds five parts "Sky0".."Sky4" at x 30..70 (a ring of 50), the middleground seven
// "Hills0".."Hills6" at x 20..80 (a ring of 70), each part 10 wide.
class CameraRingFixture : public WorldFixture {
protected:
    static constexpr float kPartWidth = 10;
    static constexpr float kCameraStart = 50;

    void SetUp() override;

    ParalaxScroller& scroller() { return Get<ParalaxScroller>("Manager"); }
    engine::Transform& Camera();
    float CameraX() { return Camera().position().x; }
    // The camera jumps by that much and one frame runs.
    void MoveCamera(float moveX);
    // Stores as a pause does, then starts anew on the same data folder and loads the world.
    WorldManager& StoreAndReload();
};

}  // namespace test
