/*
 * Ties the name EventSystem to its component type and gives the registry its two fields, each as a
 * name with a member pointer.
 */
#include "platform/input/InputComponents.h"

#include "platform/input/EventSystem.h"
#include "platform/scene/ComponentRegistry.h"

namespace engine {

void RegisterInputComponents(ComponentRegistry& registry) {
    registry.Register<EventSystem>("EventSystem", FieldList<EventSystem>()
                                                      .Add("eventMask", &EventSystem::eventMask)
                                                      .Add("dragThreshold", &EventSystem::dragThreshold));
}

}  // namespace engine
