#pragma once
#include <bit>
#include <cstdint>

namespace engine::lanes {

// Four lanes of numbers; GCC and Clang make SSE of them on x86 and NEON on ARM. Each lane follows
// the same rounding as the one-number arithmetic it stands for, so results match lane for lane.
using Floats = float __attribute__((vector_size(16)));
using Ints = std::int32_t __attribute__((vector_size(16)));
using Words = std::uint32_t __attribute__((vector_size(16)));
using Shorts = std::int16_t __attribute__((vector_size(16)));

inline Floats Broadcast(float v) { return Floats{v, v, v, v}; }

// v < limit ? v : limit lane by lane, and v > limit ? v : limit: what SSE's minimum and maximum give
// (a lane of no number too) in one instruction.
inline Floats AtMost(Floats v, Floats limit) {
#if defined(__SSE__)
    return __builtin_ia32_minps(v, limit);
#else
    return v < limit ? v : limit;
#endif
}
inline Floats AtLeast(Floats v, Floats limit) {
#if defined(__SSE__)
    return __builtin_ia32_maxps(v, limit);
#else
    return v > limit ? v : limit;
#endif
}

// a * b lane by lane, for numbers of 0 to 32767: SSE2 multiplies four such pairs in one
// instruction (as pairs of 16-bit halves, the upper ones 0), four larger ones in several.
inline Ints MultiplySmall(Ints a, Ints b) {
#if defined(__SSE2__)
    return std::bit_cast<Ints>(__builtin_ia32_pmaddwd128(std::bit_cast<Shorts>(a), std::bit_cast<Shorts>(b)));
#else
    return a * b;
#endif
}

inline Floats SquareRoot(Floats v) {
#if defined(__SSE__)
    return __builtin_ia32_sqrtps(v);
#else
    return Floats{__builtin_sqrtf(v[0]), __builtin_sqrtf(v[1]), __builtin_sqrtf(v[2]), __builtin_sqrtf(v[3])};
#endif
}

}  // namespace engine::lanes
