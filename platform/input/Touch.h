#pragma once
#include "platform/input/PointerEventData.h"

namespace engine {

// One finger on the screen in this frame, for code that polls instead of taking events.
struct Touch {
    // Began: went down this frame; Moved / Stationary: down, moved this frame or not; Ended /
    // Cancelled: lifted or cancelled this frame (the touch is gone the next frame).
    enum class Phase { Began, Moved, Stationary, Ended, Cancelled };

    FingerId fingerId = 0;
    Phase phase = Phase::Began;
    Vector2 position;
    Vector2 pressPosition;
    // The movement during this frame.
    Vector2 deltaPosition;
};

// The current engine's touch state: the touches of this frame in the order they began.
class Input {
public:
    static int touchCount();
    // A copy of the touch at that place; an empty touch outside 0..touchCount()-1.
    static Touch GetTouch(int index);
};

}  // namespace engine
