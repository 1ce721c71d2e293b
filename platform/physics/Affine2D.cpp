/*
 * Builds 2D mappings from transforms: WorldOf starts with an object's Local mapping and combines
 * it with those of its parents up to the root.
 */
#include "platform/physics/Affine2D.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/scene/Transform.h"

namespace engine {

float Affine2D::MaxAxisLength() const { return std::max(std::hypot(a, b), std::hypot(c, d)); }

Affine2D Affine2D::Local(Vector3 position, float degrees, Vector3 scale) {
    float cosine = 1, sine = 0;
    // Most objects are not rotated; skipping the trigonometry keeps the per-step sync cheap.
    if (degrees != 0) {
        const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
        cosine = std::cos(radians);
        sine = std::sin(radians);
    }
    // The z parts are ignored. A rotation of 90 degrees with scale (2, 3) gives, up to rounding,
    // the x axis (0, 2) and the y axis (-3, 0).
    return {cosine * scale.x, sine * scale.x, -sine * scale.y, cosine * scale.y, position.x, position.y};
}

Affine2D Affine2D::WorldOf(const Transform& transform) {
    Affine2D world = Local(transform.localPosition(), transform.localRotation(), transform.localScale());
    // The parent's mapping stands on the left because it applies after the child's; swapping the
    // factors would give a different result.
    for (const Transform* t = transform.parent(); t; t = t->parent())
        world = Local(t->localPosition(), t->localRotation(), t->localScale()) * world;
    return world;
}

}  // namespace engine
