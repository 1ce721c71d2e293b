/*
 * Checks the scroller's three rings of parts against the camera's view and drives them through
 * random camera moves. One check takes a single ring as plain data and returns a result that says
 * what is wrong. The next reads the view from the main camera and applies that check to sky,
 * middleground and scene. The walk calls it after every frame and also compares the sky and
 * middleground holders with the camera's total way. A main camera must exist before either of the
 * last two is called.
 */
#include "tests/core/world/RingInvariants.h"

#include <cmath>
#include <random>
#include <string>

#include "core/world/ParalaxScroller.h"
#include "platform/render/Camera.h"

namespace test {

namespace {
// Parts drift with their holder by many small steps: their places add up rounding.
constexpr float kTolerance = 2e-3f;
// A holder's many small drifts add up more rounding than one part's place.
constexpr float kDriftTolerance = 1e-2f;
}  // namespace

::testing::AssertionResult RingIsWhole(const std::vector<engine::Ref<engine::Transform>>& parts,
                                       const std::vector<int>& order, float width, float viewMin, float viewMax) {
    // With equal sizes, indices that are in range and not repeated must name every part, so no
    // separate search for missing ones is needed.
    if (order.size() != parts.size()) return ::testing::AssertionFailure() << "the order has " << order.size() << " slots";
    std::vector<bool> seen(parts.size(), false);
    std::vector<float> x;
    for (const int index : order) {
        // The test for negative values comes first, because the casts after it would turn -1 into
        // a huge index.
        if (index < 0 || static_cast<std::size_t>(index) >= parts.size() || seen[static_cast<std::size_t>(index)])
            return ::testing::AssertionFailure() << "index " << index << " is out of place in the order";
        seen[static_cast<std::size_t>(index)] = true;
        x.push_back(parts[static_cast<std::size_t>(index)]->position().x);
    }
    // With width 10, centres at -10, 0 and 10 pass. A wrong order fails here too, as its
    // difference would be negative or more than one width.
    for (std::size_t slot = 1; slot < x.size(); ++slot)
        if (std::abs(x[slot] - x[slot - 1] - width) > kTolerance)
            return ::testing::AssertionFailure() << "slot " << slot << " at x " << x[slot] << " does not abut slot "
                                                 << slot - 1 << " at x " << x[slot - 1];
    // Positions are centres, so half a width is added at each end: centres from -10 to 10 with
    // width 10 span -15 to 15, which covers a view from -5 to 5.
    if (x.front() - width / 2 > viewMin + kTolerance || x.back() + width / 2 < viewMax - kTolerance)
        return ::testing::AssertionFailure() << "the parts span " << x.front() - width / 2 << " to "
                                             << x.back() + width / 2 << ", the view " << viewMin << " to " << viewMax;
    return ::testing::AssertionSuccess();
}

void ExpectRingsWhole(ParalaxScroller& rings, float width) {
    const engine::Camera& camera = *engine::Camera::main();
    const float viewMin = camera.ViewMin().x;
    const float viewMax = camera.ViewMax().x;
    EXPECT_TRUE(RingIsWhole(rings.skyParts, rings.skyLayerOrder, width, viewMin, viewMax));
    EXPECT_TRUE(RingIsWhole(rings.middlegroundParts, rings.middlegroundLayerOrder, width, viewMin, viewMax));
    EXPECT_TRUE(RingIsWhole(rings.sceneParts, rings.sceneLayerOrder, width, viewMin, viewMax));
}

void WalkAtRandom(ParalaxScroller& rings, float width, float startX, unsigned seed, int frames,
                  const std::function<void(float)>& moveCamera) {
    // The same seed gives the same walk in the same build, so a failing frame can be reached
    // again.
    std::mt19937 random(seed);
    // Just under one width either way, so no single frame carries the camera past a whole part.
    std::uniform_real_distribution<float> flick(-0.999f * width, 0.999f * width);
    std::uniform_int_distribution<int> restEvery(0, 5);
    const engine::Transform& camera = engine::Camera::main()->transform();
    for (int frame = 0; frame < frames && !::testing::Test::HasFailure(); ++frame) {
        // On average one frame in six is a rest, which checks that the rings also hold when the
        // camera stands still.
        moveCamera(restEvery(random) == 0 ? 0 : flick(random));
        // The way is measured from the start and not from the last frame, so small errors that add
        // up are caught. With a speed of 0.5 and a way of 20 the holder must be at 10, which
        // supposes it stood at 0 when the camera was at startX.
        const float way = camera.position().x - startX;
        SCOPED_TRACE("frame " + std::to_string(frame) + ", camera at " + std::to_string(camera.position().x));
        ExpectRingsWhole(rings, width);
        EXPECT_NEAR(rings.skyLayer->position().x, rings.skySpeedCoef * way, kDriftTolerance);
        EXPECT_NEAR(rings.middlegroundLayer->position().x, rings.middlegroundSpeedCoef * way, kDriftTolerance);
    }
}

}  // namespace test
