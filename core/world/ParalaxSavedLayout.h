#pragma once
#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "platform/math/Vector.h"

namespace engine {
class SaveStore;
}

// The world file's keys of one ring, and how many parts the ring has now.
struct ParalaxRingKeys {
    const char* positionsKey;
    const char* orderKey;
    std::size_t partCount;
};

// One ring as the world file holds it: each part's local position by part index, and the order.
struct ParalaxRingLayout {
    std::vector<engine::Vector3> positions;
    std::vector<int> order;
};

// The saved camera and rings belong together, so they are read whole or not at all. Nothing for a
// new game (none of the keys, silently) and for a file where any key is missing, of another type,
// of another length than its ring, or an order that does not hold each index once (one warning
// naming that key).
std::optional<std::array<ParalaxRingLayout, 3>> ReadParalaxSavedLayout(const engine::SaveStore& saves,
                                                                        const char* cameraKey,
                                                                        const std::array<ParalaxRingKeys, 3>& rings);
