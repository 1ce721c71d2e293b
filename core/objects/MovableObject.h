#pragma once
#include "core/objects/DraggableObject.h"

class Tuftkin;

// A prop, small character or bird the child can carry around; crafted bowls are handed to the
// world as these.
class MovableObject : public DraggableObject {
public:
    // The character holding the object now; none unless it is held.
    engine::Ref<Tuftkin> currentHolder;
};
