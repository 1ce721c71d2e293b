/*
 * Builds the data of a made-up press, with one hit as both the current and the press hit; no drag
 * is set.
 */
#include "platform/input/PointerEventData.h"

namespace engine {

PointerEventData PointerEventData::NewPress(FingerId finger, Vector2 position, Vector2 pressPosition, TouchHit currentHit) {
    PointerEventData data;
    data.fingerId = finger;
    data.position = position;
    data.pressPosition = pressPosition;
    data.currentHit = currentHit;
    data.pressHit = std::move(currentHit);
    // Read from pressHit, because currentHit has just been moved from.
    data.pressTarget = data.pressHit.object;
    return data;
}

}  // namespace engine
