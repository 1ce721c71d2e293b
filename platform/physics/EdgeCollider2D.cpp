/*
 * Turns a chain of points into world-space segments: n points give n - 1 segments, fewer than two
 * give none, and the setters mark the shape as changed.
 */
#include "platform/physics/EdgeCollider2D.h"

#include <cmath>

namespace engine {

void EdgeCollider2D::SetPoints(std::vector<Vector2> points) {
    points_ = std::move(points);
    MarkShapeChanged();
}

void EdgeCollider2D::SetEdgeRadius(float radius) {
    edgeRadius_ = radius;
    MarkShapeChanged();
}

void EdgeCollider2D::BuildShape(const Affine2D& toWorld, ColliderGeometry& out) const {
    // A negative edge radius counts by its size.
    const float radius = std::abs(edgeRadius_) * toWorld.MaxAxisLength();
    for (std::size_t i = 1; i < points_.size(); ++i)
        out.AddSegment(toWorld.Apply(points_[i - 1] + offset()), toWorld.Apply(points_[i] + offset()), radius);
}

}  // namespace engine
