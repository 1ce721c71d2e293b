/*
 * Adds the circle in world space: radius 0.5 under scale (2, 3) becomes 1.5.
 */
#include "platform/physics/CircleCollider2D.h"

#include <cmath>

namespace engine {

void CircleCollider2D::SetRadius(float radius) {
    radius_ = radius;
    MarkShapeChanged();
}

void CircleCollider2D::BuildShape(const Affine2D& toWorld, ColliderGeometry& out) const {
    const float worldRadius = std::abs(radius_) * toWorld.MaxAxisLength();
    // A zero radius, or a scale of zero on both axes, adds no piece.
    if (worldRadius > 0) out.AddCircle(toWorld.Apply(offset()), worldRadius);
}

}  // namespace engine
