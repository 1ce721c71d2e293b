#include "tests/core/world/RingInvariants.h"

#include <cmath>

namespace test {

namespace {
// Parts drift with their holder by many small steps: their places add up rounding.
constexpr float kTolerance = 2e-3f;
}  // namespace

::testing::AssertionResult RingIsWhole(const std::vector<engine::Ref<engine::Transform>>& parts,
                                       const std::vector<int>& order, float width, float viewMin, float viewMax) {
    if (order.size() != parts.size()) return ::testing::AssertionFailure() << "the order has " << order.size() << " slots";
    std::vector<bool> seen(parts.size(), false);
    std::vector<float> x;
    for (const int index : order) {
        if (index < 0 || static_cast<std::size_t>(index) >= parts.size() || seen[static_cast<std::size_t>(index)])
            return ::testing::AssertionFailure() << "index " << index << " is out of place in the order";
        seen[static_cast<std::size_t>(index)] = true;
        x.push_back(parts[static_cast<std::size_t>(index)]->position().x);
    }
    for (std::size_t slot = 1; slot < x.size(); ++slot)
        if (std::abs(x[slot] - x[slot - 1] - width) > kTolerance)
            return ::testing::AssertionFailure() << "slot " << slot << " at x " << x[slot] << " does not abut slot "
                                                 << slot - 1 << " at x " << x[slot - 1];
    if (x.front() - width / 2 > viewMin + kTolerance || x.back() + width / 2 < viewMax - kTolerance)
        return ::testing::AssertionFailure() << "the parts span " << x.front() - width / 2 << " to "
                                             << x.back() + width / 2 << ", the view " << viewMin << " to " << viewMax;
    return ::testing::AssertionSuccess();
}

}  // namespace test
