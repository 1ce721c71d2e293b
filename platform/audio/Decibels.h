#pragma once
#include <cmath>

namespace engine {

// Mixer volumes are in decibels: 0 is full volume, kSilentDecibels and below are silence.
inline constexpr float kSilentDecibels = -80;

inline float DecibelsToGain(float decibels) {
    return decibels <= kSilentDecibels ? 0.0f : std::pow(10.0f, decibels / 20);
}

}  // namespace engine
