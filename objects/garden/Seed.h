#pragma once

// The seeds of the garden. For now only their kinds: the four basic seeds of the garden's bags,
// then the hybrids the seed machine crosses. A kind's name is the name of its vegetable pool and
// of its count file (GardenNames.h converts both ways).
class Seed {
public:
    enum class Type { RedRoot, YellowRoot, Carrot, Salad, RedYellow, RedOrange, RedGreen, YellowRed, YellowOrange,
                      YellowGreen, OrangeRed, OrangeYellow, OrangeGreen, GreenRed, GreenYellow, GreenOrange };
};
