/*
 * Finds the camera that saw a press and builds the event data for a press sent by code.
 */
#include "platform/input/PointerEventData.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace engine {

Camera* EventCameraOf(const TouchHit& hit) {
    // Collider hits skip the element lookup and end at the main camera, as do elements whose
    // canvas is not in world space.
    const Object* hitObject = hit.isInterface ? hit.object.Get() : nullptr;
    const RectTransform* element = hitObject ? hitObject->GetComponent<RectTransform>() : nullptr;
    const Canvas* canvas = element ? element->canvas() : nullptr;
    if (canvas && canvas->renderMode == Canvas::RenderMode::WorldSpace) return canvas->eventCamera();
    return Camera::main();
}

PointerEventData PointerEventData::NewPress(FingerId finger, Vector2 position, Vector2 pressPosition, TouchHit currentHit) {
    PointerEventData data;
    data.fingerId = finger;
    data.position = position;
    data.pressPosition = pressPosition;
    data.currentHit = currentHit;
    // The copy above must come first, since this moves from the parameter; the lines below read
    // pressHit instead.
    data.pressHit = std::move(currentHit);
    data.pressTarget = data.pressHit.object;
    data.pressEventCamera = EventCameraOf(data.pressHit);
    return data;
}

}  // namespace engine
