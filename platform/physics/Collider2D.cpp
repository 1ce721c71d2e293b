/*
 * Keeps a collider's world shape in step with its transform and manages its place in the
 * PhysicsWorld. Enabling joins the world; disabling or destruction leaves it. Setters only mark a
 * change, and Sync rebuilds the shape when it next runs. OverlapPoint and bounds sync first, while
 * the other queries are passed to Physics2D.
 */
#include "platform/physics/Collider2D.h"

#include <atomic>

#include "platform/app/Engine.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"

namespace engine {
namespace {
// Atomic, so colliders created on different threads still get distinct numbers.
std::atomic<std::uint64_t> nextCreationOrder{1};
}  // namespace

Collider2D::Collider2D() : creationOrder_(nextCreationOrder++) {}

Collider2D::~Collider2D() {
    if (world_) world_->Remove(*this);
}

void Collider2D::SetOffset(Vector2 offset) {
    offset_ = offset;
    changed_ = true;
}

void Collider2D::SetIsTrigger(bool trigger) {
    // Setting the same value again must not force a rebuild.
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    changed_ = true;
}

Rigidbody2D* Collider2D::attachedRigidbody() const { return GetComponentInParent<Rigidbody2D>(); }

bool Collider2D::Sync() {
    const Affine2D pose = Affine2D::WorldOf(transform());
    const int layer = object().layer();
    const Transform* parent = transform().parent();
    // The parent is compared as well as the pose, because a new parent can bring a different rigid
    // body while the world pose stays the same.
    if (!changed_ && pose == syncedPose_ && layer == syncedLayer_ && parent == syncedParent_) return false;
    syncedPose_ = pose;
    syncedLayer_ = layer;
    syncedParent_ = parent;
    syncedBody_ = attachedRigidbody();
    changed_ = false;
    // BuildShape only adds pieces, so the old ones have to go first.
    geometry_.Clear();
    BuildShape(pose, geometry_);
    geometry_.SetEmptyBoxAt({pose.tx, pose.ty});
    moved_ = true;
    return true;
}

// A collider outside a world has no broad phase to update, so it rebuilds its shape directly;
// bounds() therefore also works while it is disabled.
void Collider2D::SyncNow() {
    if (world_)
        world_->Sync(*this);
    else
        Sync();
}

void Collider2D::OnEnable() {
    // In an engine without a PhysicsWorld the collider joins none, and OverlapPoint and bounds()
    // still work from its own shape.
    if (auto* world = object().engine().GetService<PhysicsWorld>()) world->Add(*this);
}

void Collider2D::OnDisable() {
    if (world_) world_->Remove(*this);
}

bool Collider2D::OverlapPoint(Vector2 point) {
    if (!isActiveAndEnabled()) return false;
    SyncNow();
    return geometry_.Contains(point);
}

Bounds Collider2D::bounds() {
    SyncNow();
    const b2AABB& box = geometry_.box();
    return {{box.lowerBound.x, box.lowerBound.y}, {box.upperBound.x, box.upperBound.y}};
}

int Collider2D::OverlapCollider(const ContactFilter2D& filter, std::span<Collider2D*> results) {
    return Physics2D::OverlapCollider(*this, filter, results);
}

bool Collider2D::IsTouching(Collider2D& other) { return Physics2D::IsTouching(*this, other); }

bool Collider2D::IsTouchingLayers(int layerMask) { return Physics2D::IsTouchingLayers(*this, layerMask); }

}  // namespace engine
