#pragma once
#include "core/objects/MovableObject.h"

// The balloon at the picnic, built in its workshop: a prop a character can hold, untouchable
// until it is built.
class Balloon : public MovableObject {
public:
    void LoadSpecificObject() override;
};
