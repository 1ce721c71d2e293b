#pragma once
#include "core/world/SceneArea.h"

// A house of the world; an object below one is inside. Objects put back into a house when the
// world loads take touches only while it is open.
class House : public SceneArea {
public:
    bool isHouseDoorOpen = true;
};
