/*
 * Finds which components handle a finger event and calls them. Searching and sending share the
 * same Deliver path, where null event data means only asking, so both go by one set of rules.
 * FindEventHandler climbs the hierarchy to choose an object, while ExecuteEvent acts on the one
 * object it is given.
 */
#include "platform/input/PointerDispatch.h"

#include <vector>

#include "platform/input/InterfaceHandlers.h"
#include "platform/scene/Object.h"

namespace engine {
namespace {
// Calls the handler's method when `eventData` is given; true when the component has the interface.
template <class Handler, class Method>
bool Call(Component& component, Method method, PointerEventData* eventData) {
    // A cast across the component's bases: the handler interfaces stand beside Component and do
    // not derive from it, so only a dynamic cast can find them.
    auto* handler = dynamic_cast<Handler*>(&component);
    if (handler && eventData) (handler->*method)(*eventData);
    return handler != nullptr;
}

bool DeliverToHandler(Component& component, PointerEvent kind, PointerEventData* eventData) {
    switch (kind) {
        case PointerEvent::Down: return Call<IPointerDownHandler>(component, &IPointerDownHandler::OnPointerDown, eventData);
        case PointerEvent::Up: return Call<IPointerUpHandler>(component, &IPointerUpHandler::OnPointerUp, eventData);
        case PointerEvent::Click:
            return Call<IPointerClickHandler>(component, &IPointerClickHandler::OnPointerClick, eventData);
        case PointerEvent::BeginDrag: return Call<IBeginDragHandler>(component, &IBeginDragHandler::OnBeginDrag, eventData);
        case PointerEvent::Drag: return Call<IDragHandler>(component, &IDragHandler::OnDrag, eventData);
        case PointerEvent::EndDrag: return Call<IEndDragHandler>(component, &IEndDragHandler::OnEndDrag, eventData);
    }
    return false;
}

bool Deliver(Component& component, PointerEvent kind, PointerEventData* eventData) {
    // The second route is tried only when the component lacks the handler interface, so one
    // component never gets the same event by both.
    return DeliverToHandler(component, kind, eventData) || DeliverToInterfaceComponent(component, kind, eventData);
}

bool Takes(Component& component, PointerEvent kind) {
    return component.isActiveAndEnabled() && Deliver(component, kind, nullptr);
}

bool CanTakeEvents(const Object& object) { return object.activeInHierarchy() && !object.IsBeingDestroyed(); }

bool HasHandler(const Object& object, PointerEvent kind) {
    if (!CanTakeEvents(object)) return false;
    for (const auto& c : object.components())
        if (Takes(*c, kind)) return true;
    return false;
}
}  // namespace

bool ExecuteEvent(Object& target, PointerEvent kind, PointerEventData& eventData) {
    if (!CanTakeEvents(target)) return false;
    // A handler may add components; those join from the next event on.
    std::vector<Ref<Component>> handlers;
    // The handlers are gathered before the first one runs, as weak references, so a handler may
    // destroy another component without leaving a dangling pointer here.
    for (const auto& c : target.components())
        if (Takes(*c, kind)) handlers.emplace_back(c.get());
    // Each one is checked again right before its call, since an earlier handler may have destroyed
    // or disabled it.
    for (const Ref<Component>& handler : handlers)
        if (Component* c = handler.Get(); c && c->isActiveAndEnabled()) Deliver(*c, kind, &eventData);
    return !handlers.empty();
}

Object* FindEventHandler(Object& object, PointerEvent kind) {
    // The climb starts at the object itself; an object that is inactive or being destroyed is
    // passed over, and its parents are still tried.
    for (Transform* t = &object.transform(); t; t = t->parent())
        if (HasHandler(t->object(), kind)) return &t->object();
    return nullptr;
}

bool HandlesAnyEventInParents(Object& object) {
    // One handler of one kind is enough; with none at all, each kind climbs to the root.
    for (PointerEvent kind : kAllPointerEvents)
        if (FindEventHandler(object, kind)) return true;
    return false;
}

}  // namespace engine
