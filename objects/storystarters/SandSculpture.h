#pragma once
#include "core/objects/MovableObject.h"

// The sand sculpture on the lake shore, built in its workshop; untouchable until it is built.
class SandSculpture : public MovableObject {
public:
    void LoadSpecificObject() override;
};
