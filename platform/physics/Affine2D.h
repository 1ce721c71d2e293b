#pragma once
#include "platform/math/Vector.h"

namespace engine {

class Transform;

// The 2D part of a transform's local-to-world mapping: x axis (a, b), y axis (c, d), then the
// translation. Composed from the parent chain, so non-uniform scales under rotated parents stay exact.
struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1;
    float tx = 0, ty = 0;

    constexpr Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    constexpr float Determinant() const { return a * d - b * c; }
    // The longer of the two mapped unit axes: how much a circle's radius grows.
    float MaxAxisLength() const;
    constexpr bool operator==(const Affine2D&) const = default;

    // This mapping applied after `inner`.
    constexpr Affine2D operator*(const Affine2D& inner) const {
        return {a * inner.a + c * inner.b,           b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,           b * inner.c + d * inner.d,
                a * inner.tx + c * inner.ty + tx,    b * inner.tx + d * inner.ty + ty};
    }

    // Scale, then rotate (degrees), then translate: the order Transform uses.
    static Affine2D Local(Vector3 position, float degrees, Vector3 scale);
    static Affine2D WorldOf(const Transform& transform);
};

}  // namespace engine
