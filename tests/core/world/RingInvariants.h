#pragma once
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Ref.h"
#include "platform/scene/Transform.h"

namespace test {

// What a ring of parts of one width must be after any run of camera moves: its order holds each
// part index once, slot order is the parts' left-to-right order, neighbours abut, and together
// they cover the view from viewMin to viewMax.
::testing::AssertionResult RingIsWhole(const std::vector<engine::Ref<engine::Transform>>& parts,
                                       const std::vector<int>& order, float width, float viewMin, float viewMax);

}  // namespace test
