/*
 * Computes a sprite's world rectangle by transforming its four corners and taking the extremes, so
 * a rotated sprite gets the upright box around it. Without a sprite the box shrinks to the
 * object's position.
 */
#include "platform/render/SpriteRenderer.h"

#include <algorithm>

#include "platform/scene/Object.h"

namespace engine {

Bounds SpriteRenderer::bounds() const {
    const Transform& t = transform();
    if (!sprite) {
        const Vector3 p = t.position();
        return {{p.x, p.y}, {p.x, p.y}};
    }
    const Vector2 size = sprite->size();
    const float left = -sprite->pivot.x * size.x, bottom = -sprite->pivot.y * size.y;
    const Vector3 corners[] = {{left, bottom}, {left + size.x, bottom}, {left, bottom + size.y},
                               {left + size.x, bottom + size.y}};
    // Starts inside out, so the first corner sets both ends.
    Bounds b{{1e30f, 1e30f}, {-1e30f, -1e30f}};
    for (const Vector3& c : corners) {
        const Vector3 w = t.TransformPoint(c);
        b.min = {std::min(b.min.x, w.x), std::min(b.min.y, w.y)};
        b.max = {std::max(b.max.x, w.x), std::max(b.max.y, w.y)};
    }
    return b;
}

}  // namespace engine
