#pragma once
#include <array>

#include "platform/input/PointerHandlers.h"

namespace engine {

class EventSystem;

// The events of one finger from its press to its release. The press goes to the front-most hit
// that takes touches: an interface element, or a collider whose object or a parent handles some
// finger event. The targets of every kind of event are fixed then, on the hit's object and its
// parents as they were at the press (the nearest handler of each kind), so re-sending events or
// moving objects in the hierarchy never changes where this finger's later events go.
class FingerSession {
public:
    // Finds the targets through the event system (none: the finger reaches nothing) and delivers
    // the press.
    FingerSession(FingerId finger, Vector2 position, const EventSystem* eventSystem);

    // A move: the drag begins once the finger is dragThreshold pixels from its press position
    // (begin drag, then the first drag, in the same move); later moves are drags.
    void MoveTo(Vector2 position);
    // Release, then click (when the finger never dragged) or end drag. A cancelled finger gets
    // release and end drag, never click.
    void Release(Vector2 position, bool cancelled);

    const PointerEventData& eventData() const { return data_; }

private:
    void Deliver(PointerEvent kind);
    void RefreshCurrentHit();
    Ref<Object>& Target(PointerEvent kind) { return targets_[static_cast<std::size_t>(kind)]; }

    PointerEventData data_;
    std::array<Ref<Object>, kAllPointerEvents.size()> targets_;
    float dragThreshold_ = 0;
};

}  // namespace engine
