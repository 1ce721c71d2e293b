#pragma once

// The fruit trees of the garden. For now only their kinds, which also name the fruit pools and
// the fruit count files (GardenNames.h converts both ways).
class FruitTree {
public:
    enum class Type { RedFruit, YellowFruit };
};
