#pragma once
#include <span>
#include <variant>
#include <vector>

#include <box2d/box2d.h>

#include "platform/math/Vector.h"
#include "platform/physics/Affine2D.h"

namespace engine {

// A collider's shape in world units: convex polygons, circles and segments, each a Box2D shape
// with no skin (radius 0 for polygons), so touching means touching, not "within a centimetre".
class ColliderGeometry {
public:
    void Clear();
    // A convex polygon given counter-clockwise in local units (3 to b2_maxPolygonVertices corners),
    // moved by `shift` and mapped by `toWorld`; a mirroring map keeps it counter-clockwise, and a
    // map that flattens it to no area adds nothing.
    void AddPolygon(std::span<const Vector2> corners, const Affine2D& toWorld, Vector2 shift);
    void AddCircle(Vector2 center, float radius);
    void AddSegment(Vector2 from, Vector2 to, float radius);

    bool empty() const { return pieces_.empty(); }
    int pieceCount() const { return static_cast<int>(pieces_.size()); }
    // The union of the pieces' boxes; a point at `fallback` when there are none.
    const b2AABB& box() const { return box_; }
    void SetEmptyBoxAt(Vector2 fallback);

    bool Contains(Vector2 point) const;
    bool Overlaps(const ColliderGeometry& other) const;

private:
    struct Piece {
        std::variant<b2PolygonShape, b2CircleShape, b2EdgeShape> shape;
        b2AABB box;
        const b2Shape& get() const;
    };
    void Add(Piece piece);

    std::vector<Piece> pieces_;
    b2AABB box_{};
};

}  // namespace engine
