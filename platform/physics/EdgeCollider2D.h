#pragma once
#include <vector>

#include "platform/physics/Collider2D.h"

namespace engine {

// An open line through its points (at least two), optionally thickened by `edgeRadius`. It
// encloses nothing, so no point lies inside it.
class EdgeCollider2D : public Collider2D {
public:
    const std::vector<Vector2>& points() const { return points_; }
    void SetPoints(std::vector<Vector2> points);
    float edgeRadius() const { return edgeRadius_; }
    void SetEdgeRadius(float radius);

protected:
    void BuildShape(const Affine2D& toWorld, ColliderGeometry& out) const override;

private:
    friend void RegisterPhysicsComponents(ComponentRegistry& registry);
    std::vector<Vector2> points_{{-0.5f, 0}, {0.5f, 0}};
    float edgeRadius_ = 0;
};

}  // namespace engine
