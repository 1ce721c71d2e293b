#pragma once
#include <cstdint>

#include "platform/core/Ref.h"
#include "platform/math/Vector.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/scene/Object.h"

namespace engine {

// A finger's number: the mouse is finger 0; touch fingers keep the driver's numbers.
using FingerId = std::int64_t;

// One thing under a screen point, as the event system lists them (see EventSystem::RaycastAll).
struct TouchHit {
    Ref<Object> object;
    // The collider that was hit; none for an interface element.
    Ref<Collider2D> collider;
    bool isInterface = false;
    Vector2 screenPosition;
    // The point in the world under the screen point, through the main camera (z = 0).
    Vector2 worldPosition;
    // The hit's place in its list, 0 for the front-most.
    int index = -1;

    bool isValid() const { return object.Get() != nullptr; }
};

// What a handler learns about a finger's event. The event system keeps one per finger from its
// press to its release and hands the same one to every event of that finger.
struct PointerEventData {
    FingerId fingerId = 0;
    // Screen pixels, bottom-left origin.
    Vector2 position;
    Vector2 pressPosition;
    // The finger's movement since its previous event.
    Vector2 delta;
    // The front-most hit under the finger at the press, and again at the release (where a drop
    // lands). Moves leave it alone: finding every hit costs a walk of the scene.
    TouchHit currentHit;
    // The hit the press reached (the front-most one that takes touches).
    TouchHit pressHit;
    // The object that took the press, and the one that takes the drag events; none when nothing
    // on the hit or its parents handles them.
    Ref<Object> pressTarget;
    Ref<Object> dragTarget;
    // The camera that saw the press: the event camera of the world canvas whose element the press
    // hit, else the main camera (none without one). A point of the finger is put back into the
    // world through it.
    Ref<Camera> pressEventCamera;
    // The finger has moved past the drag threshold; still set during the end of the drag.
    bool dragging = false;

    // A press as if a finger had gone down: for re-sending a press to another object.
    static PointerEventData NewPress(FingerId finger, Vector2 position, Vector2 pressPosition, TouchHit currentHit);
};

// The camera through which a press on this hit was seen (see pressEventCamera).
Camera* EventCameraOf(const TouchHit& hit);

}  // namespace engine
