#pragma once
#include "platform/physics/Collider2D.h"

namespace engine {

// A rectangle of `size` centred on the offset, in the object's local units.
class BoxCollider2D : public Collider2D {
public:
    Vector2 size() const { return size_; }
    void SetSize(Vector2 size);

protected:
    void BuildShape(const Affine2D& toWorld, ColliderGeometry& out) const override;

private:
    friend void RegisterPhysicsComponents(ComponentRegistry& registry);
    Vector2 size_{1, 1};
};

}  // namespace engine
