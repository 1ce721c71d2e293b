#pragma once
#include "platform/input/PointerEventData.h"

namespace engine {

class Engine;

// A raw finger event from a driver, in game-screen pixels with the origin at the bottom left.
struct FingerEvent {
    enum class Kind { Down, Move, Up, Cancel };
    Kind kind = Kind::Down;
    FingerId finger = 0;
    Vector2 position;
};

// Drivers hand every finger event to this one queue; the input phase of the next frame takes it.
// Nothing happens when the engine has no touch service.
void QueueFingerEvent(Engine& engine, const FingerEvent& event);

}  // namespace engine
