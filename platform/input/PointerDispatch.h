#pragma once
#include "platform/input/PointerHandlers.h"

namespace engine {

class Object;

// Sends the event to every enabled component of the active object that handles its kind (the
// handler interfaces, and the interface kinds of InterfaceHandlers), in component order; the
// object's parents get nothing. True when one took it. Sending never changes where a finger's
// later events go.
bool ExecuteEvent(Object& target, PointerEvent kind, PointerEventData& eventData);
// The object itself or its nearest parent with a handler of the kind; none when there is none.
Object* FindEventHandler(Object& object, PointerEvent kind);
// Whether the object or a parent handles any kind of finger event.
bool HandlesAnyEventInParents(Object& object);

}  // namespace engine
