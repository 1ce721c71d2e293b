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

MovableObject* HeldProp(StandingObject& candidate) {
    auto* held = dynamic_cast<MovableObject*>(&candidate);
    return held && held->IsBeingHolded() ? held : nullptr;
}

// A held prop counts at its holder's height, also once it leads the search: otherwise its own
// holder, lower than the hands, would take the touch when hit after the prop.
float SearchHeight(StandingObject& candidate) {
    const MovableObject* held = HeldProp(candidate);
    return held && held->currentHolder ? Height(*held->currentHolder) : Height(candidate);
}

// The candidate a hit offers, or none when it is ignored.
StandingObject* Candidate(engine::Object& hit, StandingObject& best) {
    const float bestHeight = SearchHeight(best);
    StandingObject* own = hit.GetComponent<StandingObject>();
    if (!own) {
        // A part of a character's body counts as the character.
        Tuftkin* character = hit.GetComponentInParent<Tuftkin>();
        return character && Height(*character) < bestHeight ? character : nullptr;
    }
    if (MovableObject* held = HeldProp(*own)) {
        if (!held->currentHolder) {
            engine::Log::Info("Workaround for firewood handling");
            return nullptr;
        }
        // Held, it wins a tie with its holder's height.
        return SearchHeight(*held) <= bestHeight ? held : nullptr;
    }
    return Height(*own) < bestHeight ? own : nullptr;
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
    if (best == this) raycastTarget.erase(eventData.fingerId);
    else raycastTarget[eventData.fingerId] = best;
    engine::TouchHit target;
    target.object = &best->object();
    target.screenPosition = eventData.pressPosition;
    engine::PointerEventData press =
        engine::PointerEventData::NewPress(eventData.fingerId, eventData.pressPosition, eventData.pressPosition, target);
    engine::ExecuteEvent(best->object(), engine::PointerEvent::Down, press);
}
