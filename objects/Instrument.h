#pragma once
#include "core/objects/MovableObject.h"

// A crafted instrument: a prop a character plays, which stays visible in the hands.
class Instrument : public MovableObject {
public:
    void Initialize() override;
};
