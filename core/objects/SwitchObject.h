#pragma once
#include "core/objects/StandingObject.h"
#include "platform/input/PointerHandlers.h"

// The base of the fixtures that are tapped and never dragged (lamp switches, curtains, the ground
// doors of houses). A press first goes to the standing object lowest on the screen under the
// finger, so a character standing in front of a switch is picked up instead; the switch's own
// touch-down and touch-up run only when it is that object.
class SwitchObject : public StandingObject,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler {
public:
    // The object this switch handed the current press to; none when the switch kept it.
    engine::Ref<StandingObject> raycastTarget;
    engine::Ref<SwitchObject> tempSwitchObject;

    virtual void HandlePointerDown(engine::PointerEventData& eventData);
    virtual void HandlePointerUp(engine::PointerEventData& eventData);
    virtual void HandleBeginDrag(engine::PointerEventData& eventData);
    virtual void HandleDrag(engine::PointerEventData& eventData);
    virtual void HandleEndDrag(engine::PointerEventData& eventData);
    // The real press, after the search.
    virtual void OnTouchDownHandler() = 0;
    // The release on this switch.
    virtual void OnTouchUpHandler() = 0;

    // The search for the object lowest on the screen under the press, and the hand-over.
    void rethrowRaycast(engine::PointerEventData& eventData);
    // A new press at that screen point, sent to the target as if the finger had hit it.
    static void simulateCallbackFunction(engine::Object& target, engine::Vector2 pointerPosition,
                                         engine::FingerId finger);

    void OnPointerDown(engine::PointerEventData& eventData) final { HandlePointerDown(eventData); }
    void OnPointerUp(engine::PointerEventData& eventData) final { HandlePointerUp(eventData); }
    void OnBeginDrag(engine::PointerEventData& eventData) final { HandleBeginDrag(eventData); }
    void OnDrag(engine::PointerEventData& eventData) final { HandleDrag(eventData); }
    void OnEndDrag(engine::PointerEventData& eventData) final { HandleEndDrag(eventData); }

protected:
    void OnEnable() override;

private:
    bool ForwardToTarget(engine::PointerEvent kind, engine::PointerEventData& eventData);
};
