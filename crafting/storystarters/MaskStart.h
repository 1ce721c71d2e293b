#pragma once
#include "crafting/storystarters/Storystarter.h"

// The mask story starter opens the mask workshop; the masks it makes live among the tool crafts,
// so the world shows nothing of its own.
class MaskStart : public Storystarter {
public:
    void SetSpecificStorystarter(bool /*isAtLoadTime*/, bool /*isNewCraft*/) override {}
};
