#pragma once
#include "platform/physics/Collider2D.h"

namespace engine {

// A circle around the offset. Under a non-uniform scale it stays a circle, grown by the larger
// of the two scaled axes.
class CircleCollider2D : public Collider2D {
public:
    float radius() const { return radius_; }
    void SetRadius(float radius);

protected:
    void BuildShape(const Affine2D& toWorld, ColliderGeometry& out) const override;

private:
    friend void RegisterPhysicsComponents(ComponentRegistry& registry);
    float radius_ = 0.5f;
};

}  // namespace engine
