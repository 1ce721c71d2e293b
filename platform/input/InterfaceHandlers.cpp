/*
 * Adapts buttons and scrolling rectangles to finger events. The same functions answer whether a
 * component takes a kind and deliver the event, so the answer and the delivery follow one set of
 * cases.
 */
#include "platform/input/InterfaceHandlers.h"

#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"

namespace engine {
namespace {
bool DeliverToButton(Button& button, PointerEvent kind, PointerEventData* eventData) {
    if (kind != PointerEvent::Click) return false;
    // Without event data this is only a question, so the button must not click.
    if (eventData) button.Click();
    return true;
}

bool DeliverToScrollRect(ScrollRect& scroll, PointerEvent kind, PointerEventData* eventData) {
    switch (kind) {
        case PointerEvent::BeginDrag:
            // The scrolling rectangle gets just the finger's position, not the whole event data.
            if (eventData) scroll.OnBeginDrag(eventData->position);
            return true;
        case PointerEvent::Drag:
            if (eventData) scroll.OnDrag(eventData->position);
            return true;
        case PointerEvent::EndDrag:
            if (eventData) scroll.OnEndDrag(eventData->position);
            return true;
        default:
            return false;
    }
}
}  // namespace

bool DeliverToInterfaceComponent(Component& component, PointerEvent kind, PointerEventData* eventData) {
    // The component's type decides the route; one that is neither type takes nothing.
    if (auto* button = dynamic_cast<Button*>(&component)) return DeliverToButton(*button, kind, eventData);
    if (auto* scroll = dynamic_cast<ScrollRect*>(&component)) return DeliverToScrollRect(*scroll, kind, eventData);
    return false;
}

}  // namespace engine
