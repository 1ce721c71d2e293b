/*
 * Turns queued finger events into the touch state of a frame. Queue collects the events;
 * BeginFrame ages the touches of the previous frame, then passes the pending events in order to
 * Apply, which hands them to Press, Move or Lift or reports that one must wait. Each active finger
 * owns a FingerSession that is told of its press, moves and release. Handlers run by these
 * sessions may queue more events.
 */
#include "platform/input/TouchInput.h"

#include <algorithm>
#include <unordered_set>

#include "platform/app/Engine.h"
#include "platform/input/EventSystem.h"
#include "platform/input/TouchScriptSteps.h"
#include "platform/physics/PhysicsWorld.h"

namespace engine {
namespace {
bool IsOver(const Touch& touch) { return touch.phase == Touch::Phase::Ended || touch.phase == Touch::Phase::Cancelled; }
}  // namespace

void TouchInput::Queue(const FingerEvent& event) {
    // Recorded at once, also for events that merge or wait, so this can be ahead of the touch's
    // own position.
    lastQueued_[event.finger] = event.position;
    // Only the last entry is a candidate, which keeps the order between fingers: moves of fingers
    // 0, 1 and 0 stay three entries.
    const bool mergesWithLast = event.kind == FingerEvent::Kind::Move && !queue_.empty() &&
                                queue_.back().kind == FingerEvent::Kind::Move && queue_.back().finger == event.finger;
    if (mergesWithLast)
        queue_.back().position = event.position;
    else
        queue_.push_back(event);
}

std::optional<Vector2> TouchInput::LastQueuedPosition(FingerId finger) const {
    const auto it = lastQueued_.find(finger);
    return it == lastQueued_.end() ? std::nullopt : std::optional(it->second);
}

void TouchInput::BeginFrame() {
    StartFrame();
    if (queue_.empty()) return;
    SyncColliders();
    // Emptying the queue first lets handlers call Queue during the loop without invalidating its
    // iterators.
    const std::vector<FingerEvent> pending = std::exchange(queue_, {});
    std::vector<FingerEvent> waiting;
    std::unordered_set<FingerId> held;
    for (const FingerEvent& event : pending) {
        // Once one event of a finger waits, its later ones must wait too, or they would overtake
        // it. With Down, Move and Up queued for a new finger, this frame applies Down and Move and
        // the touch shows Began; Up waits and ends the touch in the next frame.
        if (!held.contains(event.finger) && Apply(event)) continue;
        held.insert(event.finger);
        waiting.push_back(event);
    }
    // Events queued by handlers during this frame come after the ones that waited.
    waiting.insert(waiting.end(), queue_.begin(), queue_.end());
    queue_ = std::move(waiting);
}

void TouchInput::StartFrame() {
    // Finished touches stay readable for the frame in which they ended; their sessions are
    // destroyed here, before new events are applied.
    std::erase_if(fingers_, [](const ActiveFinger& f) { return IsOver(f.touch); });
    for (ActiveFinger& f : fingers_) {
        f.touch.phase = Touch::Phase::Stationary;
        f.touch.deltaPosition = {};
    }
}

// Touches must meet colliders where they are drawn, also those moved after the last physics step.
void TouchInput::SyncColliders() {
    if (auto* world = engine_.GetService<PhysicsWorld>())
        for (Collider2D* collider : world->colliders()) world->Sync(*collider);
}

TouchInput::ActiveFinger* TouchInput::Find(FingerId finger) {
    const auto it = std::find_if(fingers_.begin(), fingers_.end(), [&](const ActiveFinger& f) { return f.touch.fingerId == finger; });
    return it == fingers_.end() ? nullptr : &*it;
}

bool TouchInput::Apply(const FingerEvent& event) {
    ActiveFinger* finger = Find(event.finger);
    switch (event.kind) {
        case FingerEvent::Kind::Down:
            // The finished touch keeps this finger's id until the next StartFrame removes it, so a
            // new press has to wait.
            if (finger && IsOver(finger->touch)) return false;
            if (finger)
                Log::Warning("Finger " + std::to_string(event.finger) + " went down again without going up");
            else
                Press(event);
            return true;
        case FingerEvent::Kind::Move:
            // A move for a finger that is not down counts as handled and is dropped.
            if (finger && !IsOver(finger->touch)) Move(*finger, event.position);
            return true;
        case FingerEvent::Kind::Up:
        case FingerEvent::Kind::Cancel:
            // Lifting now would overwrite Began before a polling caller had a frame to see it.
            if (finger && finger->touch.phase == Touch::Phase::Began) return false;
            if (finger && !IsOver(finger->touch)) Lift(*finger, event);
            return true;
    }
    return true;
}

void TouchInput::Press(const FingerEvent& event) {
    fingers_.push_back({Touch{event.finger, Touch::Phase::Began, event.position, event.position, {}}, nullptr});
    // An index stays valid if the vector reallocates while the session is being built; a reference
    // would not. Until the assignment below, the touch's session is null.
    const std::size_t index = fingers_.size() - 1;
    // The press runs now; its handlers already see the new touch.
    auto session = std::make_unique<FingerSession>(event.finger, event.position, EventSystem::current());
    fingers_[index].session = std::move(session);
}

void TouchInput::Move(ActiveFinger& finger, Vector2 position) {
    // The delta adds up over the frame: moves from x 0 to 3 and then to 5 leave 5, not 2.
    finger.touch.deltaPosition = finger.touch.deltaPosition + (position - finger.touch.position);
    finger.touch.position = position;
    if (finger.touch.phase != Touch::Phase::Began) finger.touch.phase = Touch::Phase::Moved;
    finger.session->MoveTo(position);
}

void TouchInput::Lift(ActiveFinger& finger, const FingerEvent& event) {
    const bool cancelled = event.kind == FingerEvent::Kind::Cancel;
    finger.touch.deltaPosition = finger.touch.deltaPosition + (event.position - finger.touch.position);
    finger.touch.position = event.position;
    finger.touch.phase = cancelled ? Touch::Phase::Cancelled : Touch::Phase::Ended;
    // Phase and position are set before the release, so its handlers can already read the final
    // state.
    finger.session->Release(event.position, cancelled);
}

void TouchInput::AddScriptSteps(ScriptPlayer& player) { AddTouchScriptSteps(player, engine_, *this); }

}  // namespace engine
