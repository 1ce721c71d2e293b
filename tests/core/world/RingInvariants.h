#pragma once
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Ref.h"
#include "platform/scene/Transform.h"

class ParalaxScroller;

namespace test {

// What a ring of parts of one width must be after any run of camera moves: its order holds each
// part index once, slot order is the parts' left-to-right order, neighbours abut, and together
// they cover the view from viewMin to viewMax.
::testing::AssertionResult RingIsWhole(const std::vector<engine::Ref<engine::Transform>>& parts,
                                       const std::vector<int>& order, float width, float viewMin, float viewMax);

// The scroller's three rings, of parts of that width, are whole round the main camera's view.
void ExpectRingsWhole(ParalaxScroller& rings, float width);

// A seeded walk of flicks of up to a part's width a frame, now and then a rest: after every frame
// the rings are whole and the holders have drifted by their speeds times the camera's way from
// startX. moveCamera moves the camera by that much and runs a frame. Stops at the first failure.
void WalkAtRandom(ParalaxScroller& rings, float width, float startX, unsigned seed, int frames,
                  const std::function<void(float)>& moveCamera);

}  // namespace test
