#pragma once
#include "platform/input/PointerHandlers.h"

namespace engine {

class Component;

// The interface components that take finger events without deriving from the handler
// interfaces: a button takes clicks, a scrolling rectangle takes the three drag events. Delivers
// the event when `eventData` is given; either way true when the component takes this kind.
bool DeliverToInterfaceComponent(Component& component, PointerEvent kind, PointerEventData* eventData);

}  // namespace engine
