// Which object a press really reaches: among everything under the finger, the one lowest on the
// screen, so a character in front of a tall prop still gets picked up by its feet.
#include "characters/Tuftkin.h"
#include "core/objects/DraggableObject.h"
#include "core/objects/MovableObject.h"
#include "platform/input/EventSystem.h"
#include "platform/input/PointerDispatch.h"
#include "platform/log/Log.h"

namespace {
float Height(const engine::Component& component) { return component.transform().position().y; }

// The candidate a hit offers, or none when it is ignored.
StandingObject* Candidate(engine::Object& hit, const StandingObject& best) {
    StandingObject* own = hit.GetComponent<StandingObject>();
    if (!own) {
        // A part of a character's body counts as the character.
        const Tuftkin* character = hit.GetComponentInParent<Tuftkin>();
        if (!character || Height(*character) >= Height(best)) return nullptr;
        return hit.GetComponentInParent<StandingObject>();
    }
    if (auto* held = dynamic_cast<MovableObject*>(own); held && held->IsBeingHolded()) {
        if (!held->currentHolder) {
            engine::Log::Info("Workaround for firewood handling");
            return nullptr;
        }
        // A held prop counts at its holder's height and wins a tie.
        return Height(*held->currentHolder) <= Height(best) ? held : nullptr;
    }
    return Height(*own) < Height(best) ? own : nullptr;
}
}  // namespace

StandingObject* DraggableObject::LowestUnderFinger(engine::PointerEventData& eventData) {
    StandingObject* best = this;
    const engine::EventSystem* events = engine::EventSystem::current();
    if (!events) return best;
    for (const engine::TouchHit& hit : events->RaycastAll(eventData.pressPosition))
        if (hit.object)
            if (StandingObject* lower = Candidate(*hit.object, *best)) best = lower;
    return best;
}

void DraggableObject::RethrowRaycast(engine::PointerEventData& eventData) {
    StandingObject* best = LowestUnderFinger(eventData);
    best->isRayCasting = true;
    raycastTarget = best == this ? nullptr : best;
    engine::TouchHit target;
    target.object = &best->object();
    target.screenPosition = eventData.pressPosition;
    engine::PointerEventData press =
        engine::PointerEventData::NewPress(eventData.fingerId, eventData.pressPosition, eventData.pressPosition, target);
    engine::ExecuteEvent(best->object(), engine::PointerEvent::Down, press);
}
