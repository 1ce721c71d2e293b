#pragma once
#include "crafting/storystarters/DecoratedStorystarter.h"

// The sand sculpture on the lake shore: its base and its pooled "SandDeco" pictures.
class SandSculptureStarter : public DecoratedStorystarter {
public:
    SandSculptureStarter() : DecoratedStorystarter("SandDeco") {}
};
