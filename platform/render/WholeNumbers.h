#pragma once
#include <algorithm>

#include "platform/render/FourLanes.h"

namespace engine {

// The whole numbers next to v: the smallest not below it and the largest not above it. Held
// within ±1e9 (a nearly flat edge can put v anywhere, and a number beyond int's range has no
// defined conversion); no number gives -1e9. Without the library calls, which SSE2 has no
// instruction for.
inline int CeilToInt(float v) {
    v = v > -1e9f ? std::min(v, 1e9f) : -1e9f;
    const int cut = static_cast<int>(v);
    return cut + (static_cast<float>(cut) < v ? 1 : 0);
}
inline int FloorToInt(float v) {
    v = v > -1e9f ? std::min(v, 1e9f) : -1e9f;
    const int cut = static_cast<int>(v);
    return cut - (static_cast<float>(cut) > v ? 1 : 0);
}

// CeilToInt lane by lane.
inline lanes::Ints CeilToInts(lanes::Floats v) {
    using lanes::Broadcast;
    v = v > Broadcast(-1e9f) ? lanes::AtMost(v, Broadcast(1e9f)) : Broadcast(-1e9f);
    const lanes::Ints cut = __builtin_convertvector(v, lanes::Ints);
    // A lane that compares true is all ones, -1.
    return cut - (__builtin_convertvector(cut, lanes::Floats) < v);
}

}  // namespace engine
