#pragma once
#include <cstdint>
#include <random>

namespace engine {

// Seedable random numbers, so a headless run can be repeated exactly.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : generator_(seed) {}
    void Seed(std::uint64_t seed) { generator_.seed(seed); }
    // A whole number in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // A number in [min, max].
    float Range(float min, float max);
    float Value() { return Range(0.0f, 1.0f); }

private:
    std::mt19937_64 generator_;
};

}  // namespace engine
