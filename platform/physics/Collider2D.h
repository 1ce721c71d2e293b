#pragma once
#include <cstdint>
#include <span>

#include "platform/math/Vector.h"
#include "platform/physics/Affine2D.h"
#include "platform/physics/ColliderGeometry.h"
#include "platform/physics/ContactFilter2D.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Component.h"

namespace engine {

class ComponentRegistry;
class PhysicsWorld;
class Rigidbody2D;

// The base of the 2D colliders: a shape on its object's physics layer that follows the object's
// world position, rotation and scale. While enabled on an active object it takes part in the
// physics world's queries and trigger contacts (see PhysicsWorld); a trigger reports contacts
// through OnTriggerEnter2D/Stay2D/Exit2D on the components of both objects.
class Collider2D : public Component {
public:
    Collider2D();
    ~Collider2D() override;

    Vector2 offset() const { return offset_; }
    void SetOffset(Vector2 offset);
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);
    // The rigid body on this object or its nearest parent that has one; none for a static collider.
    Rigidbody2D* attachedRigidbody() const;

    // Whether the point lies in the shape as it is now (edges contain no point); masks and the
    // trigger flag play no part. False while the collider is not active and enabled.
    bool OverlapPoint(Vector2 point);
    // The world box around the shape as it is now.
    Bounds bounds();
    // See Physics2D::OverlapCollider and Physics2D::IsTouching.
    int OverlapCollider(const ContactFilter2D& filter, std::span<Collider2D*> results);
    bool IsTouching(Collider2D& other);
    bool IsTouchingLayers(int layerMask = LayerMask::kEverything);

    // The order of creation in this run; queries report colliders in this order.
    std::uint64_t creationOrder() const { return creationOrder_; }
    // The world shape as of the last physics step, enabling or own query of this collider.
    const ColliderGeometry& geometry() const { return geometry_; }
    // A body appeared or went above this collider.
    void BodyChanged() { changed_ = true; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Adds this collider's pieces, mapped to the world by `toWorld`, with the offset applied.
    virtual void BuildShape(const Affine2D& toWorld, ColliderGeometry& out) const = 0;
    // Subclasses call this when their own shape fields change.
    void MarkShapeChanged() { changed_ = true; }

private:
    friend void RegisterPhysicsComponents(ComponentRegistry& registry);
    friend class PhysicsWorld;
    friend class TriggerContacts;

    // Rebuilds the world shape when the transform, the parent, the layer, the trigger flag, the
    // shape or the body changed since the last sync; true when it did.
    bool Sync();
    // Brings the shape up to date through the world, so its broad phase follows.
    void SyncNow();

    Vector2 offset_{};
    bool isTrigger_ = false;

    std::uint64_t creationOrder_;
    ColliderGeometry geometry_;
    Affine2D syncedPose_{};
    int syncedLayer_ = -1;
    const Transform* syncedParent_ = nullptr;
    const Rigidbody2D* syncedBody_ = nullptr;
    bool changed_ = true;
    // Set by a sync that changed something; the next physics step re-tests this collider's pairs.
    bool moved_ = false;

    PhysicsWorld* world_ = nullptr;
    int proxy_ = -1;
    int worldIndex_ = -1;
    // Counts removals from the world, so a disable and re-enable between two steps still ends
    // the old contacts.
    std::uint32_t membership_ = 0;
};

}  // namespace engine
