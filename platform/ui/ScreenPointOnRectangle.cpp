/*
 * Maps a screen point onto a world canvas's plane by taking x and y from the camera and z from the
 * rectangle's object. The point is not tested against the rectangle's bounds, so one beside it
 * still gives a result.
 */
#include "platform/ui/ScreenPointOnRectangle.h"

#include "platform/render/Camera.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace engine {

std::optional<Vector3> ScreenPointToWorldPointInRectangle(const RectTransform& rectangle, Vector2 screenPoint,
                                                          const Camera* camera) {
    const Canvas* canvas = rectangle.canvas();
    if (!camera || !canvas || canvas->renderMode != Canvas::RenderMode::WorldSpace) return std::nullopt;
    // The cameras look straight along z, so every rectangle's plane faces them.
    const Vector3 onScreenPlane = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0});
    return Vector3{onScreenPlane.x, onScreenPlane.y, rectangle.transform().position().z};
}

}  // namespace engine
