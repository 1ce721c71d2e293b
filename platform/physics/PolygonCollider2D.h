#pragma once
#include <vector>

#include "platform/physics/Collider2D.h"
#include "platform/physics/ConvexDecomposition.h"

namespace engine {

struct Sprite;

// One or more closed paths (concave allowed), each split into convex pieces. A path that has no
// area or crosses itself is skipped with a warning. Without paths of its own, the collider takes
// the physics outlines of the sprite drawn on its object when it is created.
class PolygonCollider2D : public Collider2D {
public:
    int pathCount() const { return static_cast<int>(paths_.size()); }
    void SetPathCount(int count);
    const std::vector<Vector2>& GetPath(int index) const;
    // Replaces path `index`, adding empty paths before it when needed.
    void SetPath(int index, std::vector<Vector2> points);
    // Replaces every path by the sprite's physics outlines, leaving out those with no area
    // (without a warning), so the collider has exactly the sprite's solid pieces.
    void SetPathsFromSprite(const Sprite& sprite);
    // The convex pieces of every path, in local units (offset not applied).
    const std::vector<ConvexPiece>& pieces() const;

protected:
    void Awake() override;
    void BuildShape(const Affine2D& toWorld, ColliderGeometry& out) const override;

private:
    friend void RegisterPhysicsComponents(ComponentRegistry& registry);
    void PathsChanged();

    std::vector<std::vector<Vector2>> paths_;
    mutable std::vector<ConvexPiece> pieces_;
    mutable bool piecesStale_ = true;
};

}  // namespace engine
