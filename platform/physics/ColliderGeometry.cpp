/*
 * Collects the convex pieces of a collider in world space and answers point and overlap questions
 * about them. The adding methods build a Box2D shape with its own box and hand both to Add, which
 * keeps the joint box in step. Contains and Overlaps reject by box first and run the exact shape
 * tests after that. Corners are already in world units, so the identity transform is passed
 * wherever Box2D asks for one.
 */
#include "platform/physics/ColliderGeometry.h"

#include <algorithm>

namespace engine {
namespace {
b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }

b2Transform Identity() {
    b2Transform xf;
    xf.SetIdentity();
    return xf;
}

b2AABB Union(const b2AABB& a, const b2AABB& b) {
    b2AABB both;
    both.Combine(a, b);
    return both;
}
}  // namespace

const b2Shape& ColliderGeometry::Piece::get() const {
    return std::visit([](const auto& s) -> const b2Shape& { return s; }, shape);
}

void ColliderGeometry::Clear() {
    pieces_.clear();
    box_ = {};
}

void ColliderGeometry::SetEmptyBoxAt(Vector2 fallback) {
    if (pieces_.empty()) box_.lowerBound = box_.upperBound = ToB2(fallback);
}

void ColliderGeometry::Add(Piece piece) {
    // The first piece replaces the box instead of joining it, or a fallback point set by
    // SetEmptyBoxAt would stretch the union.
    box_ = pieces_.empty() ? piece.box : Union(box_, piece.box);
    pieces_.push_back(std::move(piece));
}

void ColliderGeometry::AddPolygon(std::span<const Vector2> corners, const Affine2D& toWorld, Vector2 shift) {
    const std::size_t count = corners.size();
    // The upper limit protects m_vertices and m_normals, which are fixed arrays of
    // b2_maxPolygonVertices entries.
    if (count < 3 || count > b2_maxPolygonVertices || toWorld.Determinant() == 0) return;
    // Filled in directly rather than through b2PolygonShape::Set, which welds close corners and
    // replaces a hull it cannot build by a unit box: small pieces must stay what they are.
    b2PolygonShape polygon;
    polygon.m_radius = 0;
    polygon.m_count = static_cast<int32>(count);
    const bool mirrored = toWorld.Determinant() < 0;
    b2Vec2 sum(0, 0);
    for (std::size_t i = 0; i < count; ++i) {
        // A mirroring map flips the winding, so corners 0, 1, 2 are read as 2, 1, 0 to come out
        // counter-clockwise.
        const Vector2 local = corners[mirrored ? count - 1 - i : i] + shift;
        polygon.m_vertices[i] = ToB2(toWorld.Apply(local));
        sum += polygon.m_vertices[i];
    }
    for (int32 i = 0; i < polygon.m_count; ++i) {
        const b2Vec2 edge = polygon.m_vertices[(i + 1) % polygon.m_count] - polygon.m_vertices[i];
        // The cross product with 1 turns the edge a quarter clockwise, which is outward here: (1,
        // 0) gives (0, -1).
        polygon.m_normals[i] = b2Cross(edge, 1.0f);
        polygon.m_normals[i].Normalize();
    }
    polygon.m_centroid = (1.0f / polygon.m_count) * sum;
    b2AABB box;
    polygon.ComputeAABB(&box, Identity(), 0);
    Add({polygon, box});
}

void ColliderGeometry::AddCircle(Vector2 center, float radius) {
    b2CircleShape circle;
    circle.m_p = ToB2(center);
    circle.m_radius = radius;
    b2AABB box;
    circle.ComputeAABB(&box, Identity(), 0);
    Add({circle, box});
}

void ColliderGeometry::AddSegment(Vector2 from, Vector2 to, float radius) {
    b2EdgeShape edge;
    edge.SetTwoSided(ToB2(from), ToB2(to));
    edge.m_radius = radius;
    b2AABB box;
    edge.ComputeAABB(&box, Identity(), 0);
    Add({edge, box});
}

bool ColliderGeometry::Contains(Vector2 point) const {
    const b2Vec2 p = ToB2(point);
    // Points exactly on the box border go on to the shape tests. Box2D's edge shape answers false
    // to TestPoint, so segments contain nothing.
    if (pieces_.empty() || p.x < box_.lowerBound.x || p.y < box_.lowerBound.y || p.x > box_.upperBound.x ||
        p.y > box_.upperBound.y)
        return false;
    const b2Transform identity = Identity();
    return std::any_of(pieces_.begin(), pieces_.end(), [&](const Piece& piece) { return piece.get().TestPoint(identity, p); });
}

bool ColliderGeometry::Overlaps(const ColliderGeometry& other) const {
    if (pieces_.empty() || other.pieces_.empty() || !b2TestOverlap(box_, other.box_)) return false;
    const b2Transform identity = Identity();
    // Pair boxes are compared before the costlier distance test, in which the shapes' radii count.
    for (const Piece& mine : pieces_)
        for (const Piece& theirs : other.pieces_)
            if (b2TestOverlap(mine.box, theirs.box) && b2TestOverlap(&mine.get(), 0, &theirs.get(), 0, identity, identity))
                return true;
    return false;
}

}  // namespace engine
