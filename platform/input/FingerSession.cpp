/*
 * Carries one finger from its press to its release. The press looks up the hits once and stores a
 * target for each event kind; MoveTo and Release then update the shared data_ and deliver to those
 * stored targets. Release is the closing call: it runs a last move before it sends the final
 * events.
 */
#include "platform/input/FingerSession.h"

#include <algorithm>

#include "platform/input/EventSystem.h"
#include "platform/input/PointerDispatch.h"
#include "platform/render/Camera.h"

namespace engine {
namespace {
bool TakesTouches(const TouchHit& hit) { return hit.object && (hit.isInterface || HandlesAnyEventInParents(*hit.object)); }
}  // namespace

FingerSession::FingerSession(FingerId finger, Vector2 position, const EventSystem* eventSystem) {
    data_.fingerId = finger;
    data_.position = data_.pressPosition = position;
    if (!eventSystem) return;
    dragThreshold_ = eventSystem->dragThreshold;
    const auto hits = eventSystem->RaycastAll(position);
    if (!hits.empty()) data_.currentHit = hits.front();
    // A collider in front that nothing handles is passed over here but stays in currentHit, so the
    // two hits may differ.
    const auto reached = std::find_if(hits.begin(), hits.end(), TakesTouches);
    if (reached == hits.end()) {
        data_.pressEventCamera = Camera::main();
        return;
    }
    data_.pressHit = *reached;
    data_.pressEventCamera = EventCameraOf(data_.pressHit);
    for (PointerEvent kind : kAllPointerEvents) Target(kind) = FindEventHandler(*reached->object, kind);
    data_.pressTarget = Target(PointerEvent::Down);
    data_.dragTarget = Target(PointerEvent::Drag);
    Deliver(PointerEvent::Down);
}

void FingerSession::MoveTo(Vector2 position) {
    if (position == data_.position) return;
    data_.delta = position - data_.position;
    data_.position = position;
    // Measured from the press, not from the last position: with a threshold of 10, a press at (0,
    // 0) begins its drag at (6, 8).
    if (!data_.dragging && (position - data_.pressPosition).Magnitude() >= dragThreshold_) {
        data_.dragging = true;
        Deliver(PointerEvent::BeginDrag);
    }
    if (data_.dragging) Deliver(PointerEvent::Drag);
}

void FingerSession::Release(Vector2 position, bool cancelled) {
    // Runs first, so a lift beyond the threshold still begins a drag and ends as one instead of
    // clicking.
    MoveTo(position);
    RefreshCurrentHit();
    Deliver(PointerEvent::Up);
    if (!data_.dragging && !cancelled) Deliver(PointerEvent::Click);
    if (data_.dragging) Deliver(PointerEvent::EndDrag);
    data_.dragging = false;
}

void FingerSession::Deliver(PointerEvent kind) {
    if (Object* target = Target(kind).Get()) ExecuteEvent(*target, kind, data_);
}

void FingerSession::RefreshCurrentHit() {
    const EventSystem* eventSystem = EventSystem::current();
    // Without a current event system the hit found at the press is kept.
    if (!eventSystem) return;
    const auto hits = eventSystem->RaycastAll(data_.position);
    data_.currentHit = hits.empty() ? TouchHit{} : hits.front();
}

}  // namespace engine
