#pragma once
#include <array>
#include <string_view>

#include "platform/core/EnumNames.h"

namespace engine {

// How a tween's progress (0 to 1 in time) maps to progress in value.
enum class Ease { Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic };

template <>
struct EnumTraits<Ease> {
    static constexpr std::array<std::string_view, 10> names{"Linear",  "InSine",    "OutSine",   "InOutSine",
                                                            "InQuad",  "OutQuad",   "InOutQuad", "InCubic",
                                                            "OutCubic", "InOutCubic"};
};

// The eased value at t in [0, 1]; every easing gives 0 at 0 and 1 at 1.
float Evaluate(Ease ease, float t);

}  // namespace engine
