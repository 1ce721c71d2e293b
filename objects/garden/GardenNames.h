#pragma once
#include <array>
#include <string_view>

#include "objects/garden/FruitTree.h"
#include "objects/garden/Seed.h"
#include "platform/core/EnumNames.h"

// The value names of the garden's kinds, in value order, for engine::EnumName and EnumFromName.

template <>
struct engine::EnumTraits<Seed::Type> {
    static constexpr std::array<std::string_view, 16> names{
        "RedRoot",   "YellowRoot", "Carrot",      "Salad",        "RedYellow",   "RedOrange",
        "RedGreen",  "YellowRed",  "YellowOrange", "YellowGreen", "OrangeRed",   "OrangeYellow",
        "OrangeGreen", "GreenRed", "GreenYellow", "GreenOrange"};
};

template <>
struct engine::EnumTraits<FruitTree::Type> {
    static constexpr std::array<std::string_view, 2> names{"RedFruit", "YellowFruit"};
};
