/*
 * Registers the collider kinds and the rigid body under their scene names, with the fields each
 * one exposes. Colliders start from the shared fields and append their own.
 */
#include "platform/physics/PhysicsComponents.h"

#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/EdgeCollider2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/ComponentRegistry.h"

namespace engine {

void RegisterPhysicsComponents(ComponentRegistry& registry) {
    // Inside this function, which the collider kinds befriend, to reach their private fields.
    const auto withColliderFields = [](auto fields) {
        // Generic over the list type, so a kind's own fields can be added to the result. The
        // member pointers come from the base class, which is why one lambda serves the four kinds.
        return fields.Add("offset", &Collider2D::offset_).Add("isTrigger", &Collider2D::isTrigger_);
    };
    registry.Register<BoxCollider2D>("BoxCollider2D", withColliderFields(FieldList<BoxCollider2D>()).Add("size", &BoxCollider2D::size_));
    registry.Register<CircleCollider2D>("CircleCollider2D",
                                        withColliderFields(FieldList<CircleCollider2D>()).Add("radius", &CircleCollider2D::radius_));
    registry.Register<PolygonCollider2D>("PolygonCollider2D",
                                         withColliderFields(FieldList<PolygonCollider2D>()).Add("paths", &PolygonCollider2D::paths_));
    // These pointers reach the fields directly, so writing through them bypasses SetPoints and
    // SetEdgeRadius and their MarkShapeChanged call.
    registry.Register<EdgeCollider2D>("EdgeCollider2D", withColliderFields(FieldList<EdgeCollider2D>())
                                                            .Add("points", &EdgeCollider2D::points_)
                                                            .Add("edgeRadius", &EdgeCollider2D::edgeRadius_));
    // Not a collider, so the shared fields are left out.
    registry.Register<Rigidbody2D>("Rigidbody2D", FieldList<Rigidbody2D>()
                                                      .Add("bodyType", &Rigidbody2D::bodyType)
                                                      .Add("useFullKinematicContacts", &Rigidbody2D::useFullKinematicContacts));
}

}  // namespace engine
