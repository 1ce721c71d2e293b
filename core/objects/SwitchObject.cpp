/*
 * Decides who answers a touch that lands on a switch. The first press only starts a search; the
 * object chosen is marked with isRayCasting and sent a simulated press, and a switch that receives
 * it marked runs its own touch-down. raycastTarget then steers the release and drag events of that
 * touch to the chosen object, until the drag ends or the next press replaces it.
 */
#include "core/objects/SwitchObject.h"

#include "platform/input/EventSystem.h"
#include "platform/input/PointerDispatch.h"
#include "platform/scene/Transform.h"

namespace {
// A switch stands at its foot, its first standing point; without one, at its own position.
float SearchHeight(const StandingObject& object) {
    if (dynamic_cast<const SwitchObject*>(&object) && !object.standingPoints.empty() && object.standingPoints.front())
        return object.standingPoints.front()->position().y;
    return object.transform().position().y;
}
}  // namespace

void SwitchObject::OnEnable() {
    isDraggable = false;
    objectType = WorldManager::StandingObjects::Switch;
}

void SwitchObject::HandlePointerDown(engine::PointerEventData& eventData) {
    if (!isRayCasting) {
        rethrowRaycast(eventData);
        return;
    }
    // A handed-over press is this switch's own: no earlier target may take its release.
    isRayCasting = false;
    raycastTarget = nullptr;
    OnTouchDownHandler();
}

// The comparison is strict, so a tie keeps the earlier candidate, beginning with this switch. With
// its foot at -2, an object at -3 takes the press and one at -2 doesn't.
void SwitchObject::rethrowRaycast(engine::PointerEventData& eventData) {
    StandingObject* candidate = this;
    if (const engine::EventSystem* events = engine::EventSystem::current())
        for (const engine::TouchHit& hit : events->RaycastAll(eventData.pressPosition)) {
            StandingObject* standing = hit.object ? hit.object->GetComponent<StandingObject>() : nullptr;
            if (standing && SearchHeight(*standing) < SearchHeight(*candidate)) candidate = standing;
        }
    if (candidate == this) raycastTarget = nullptr;
    else raycastTarget = candidate;
    // Must come before the simulated press: an unmarked switch would start the search again,
    // without end.
    candidate->isRayCasting = true;
    simulateCallbackFunction(candidate->object(), eventData.pressPosition, eventData.fingerId);
}

void SwitchObject::simulateCallbackFunction(engine::Object& target, engine::Vector2 pointerPosition,
                                            engine::FingerId finger) {
    engine::TouchHit hit;
    hit.object = &target;
    hit.screenPosition = pointerPosition;
    engine::PointerEventData press = engine::PointerEventData::NewPress(finger, pointerPosition, pointerPosition, hit);
    engine::ExecuteEvent(target, engine::PointerEvent::Down, press);
}

bool SwitchObject::ForwardToTarget(engine::PointerEvent kind, engine::PointerEventData& eventData) {
    StandingObject* target = raycastTarget.Get();
    if (!target) return false;
    engine::ExecuteEvent(target->object(), kind, eventData);
    return true;
}

// raycastTarget survives the release, so an end of drag that follows still reaches the same
// object.
void SwitchObject::HandlePointerUp(engine::PointerEventData& eventData) {
    if (!ForwardToTarget(engine::PointerEvent::Up, eventData)) OnTouchUpHandler();
}

// When the switch kept the press there is no target, and the drag is dropped.
void SwitchObject::HandleBeginDrag(engine::PointerEventData& eventData) {
    ForwardToTarget(engine::PointerEvent::BeginDrag, eventData);
}

void SwitchObject::HandleDrag(engine::PointerEventData& eventData) { ForwardToTarget(engine::PointerEvent::Drag, eventData); }

void SwitchObject::HandleEndDrag(engine::PointerEventData& eventData) {
    ForwardToTarget(engine::PointerEvent::EndDrag, eventData);
    raycastTarget = nullptr;
}
