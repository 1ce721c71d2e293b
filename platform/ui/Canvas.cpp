/*
 * Maps between canvas units and screen pixels. On a screen canvas both share an origin, so the
 * scale factor is enough. A world canvas goes through its object's transform and the event camera,
 * and the two conversions take those steps in opposite order.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/app/Engine.h"
#include "platform/ui/RectTransform.h"

namespace engine {

float Canvas::scaleFactor() const {
    const ScreenSize& screen = object().engine().screen();
    // The smaller ratio makes the whole reference area fit: a 1280 by 1080 screen with a 1920 by
    // 1080 reference gives min(0.667, 1), and rect() then spans 1920 by 1620 units.
    return std::min(screen.width / referenceResolution.x, screen.height / referenceResolution.y);
}

bool Canvas::isRootCanvas() const {
    for (const Transform* t = transform().parent(); t; t = t->parent())
        if (t->object().GetComponent<Canvas>()) return false;
    return true;
}

Rect Canvas::rect() const {
    if (renderMode == RenderMode::ScreenSpaceOverlay) {
        const ScreenSize& screen = object().engine().screen();
        const float scale = scaleFactor();
        return {0, 0, screen.width / scale, screen.height / scale};
    }
    const RectTransform* own = GetComponent<RectTransform>();
    const Vector2 size = own ? own->sizeDelta : Vector2{100, 100};
    const Vector2 pivot = own ? own->pivot : Vector2{0.5f, 0.5f};
    // Puts the pivot at the local origin: 100 by 100 with a centred pivot runs from -50 to 50.
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Camera* Canvas::eventCamera() const {
    if (Camera* c = worldCamera.Get()) return c;
    return Camera::main();
}

Vector2 Canvas::CanvasToScreen(Vector2 p) const {
    if (renderMode == RenderMode::ScreenSpaceOverlay) return p * scaleFactor();
    const Camera* camera = eventCamera();
    const Vector3 world = transform().TransformPoint({p.x, p.y, 0});
    // Without a camera, world x and y are taken as pixels, as in ScreenToCanvas.
    return camera ? camera->WorldToScreenPoint(world).XY() : world.XY();
}

Vector2 Canvas::ScreenToCanvas(Vector2 p) const {
    if (renderMode == RenderMode::ScreenSpaceOverlay) return p * (1 / scaleFactor());
    const Camera* camera = eventCamera();
    const Vector3 world = camera ? camera->ScreenToWorldPoint({p.x, p.y, 0}) : Vector3{p.x, p.y, 0};
    return transform().InverseTransformPoint(world).XY();
}

}  // namespace engine
