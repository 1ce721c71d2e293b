#pragma once
#include "core/objects/AnimatedObject.h"

// A fixture that plays its active state once per tap; the animator's own transitions bring it
// back to idle. A tap while the active state still plays does nothing.
class ActiveAnimationObject : public AnimatedObject {
public:
    void OnTouchDownHandler() override;
};
