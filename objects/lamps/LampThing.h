#pragma once
#include "core/objects/MovableObject.h"

// A lamp prop the child carries about; its switch plays the light on and off.
class LampThing : public MovableObject {
public:
    void Initialize() override;
};
