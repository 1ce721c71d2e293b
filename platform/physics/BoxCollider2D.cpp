/*
 * Adds the box to the geometry as one polygon with four corners.
 */
#include "platform/physics/BoxCollider2D.h"

#include <cmath>

namespace engine {

void BoxCollider2D::SetSize(Vector2 size) {
    size_ = size;
    MarkShapeChanged();
}

void BoxCollider2D::BuildShape(const Affine2D& toWorld, ColliderGeometry& out) const {
    // Absolute values keep the corners counter-clockwise in local space when a size is negative.
    const float hx = std::abs(size_.x) / 2, hy = std::abs(size_.y) / 2;
    // A box without area adds no piece.
    if (hx == 0 || hy == 0) return;
    const Vector2 corners[] = {{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}};
    out.AddPolygon(corners, toWorld, offset());
}

}  // namespace engine
