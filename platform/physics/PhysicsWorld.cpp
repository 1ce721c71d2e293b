/*
 * Keeps its colliders in a list and a Box2D tree, and drives trigger contacts from them. A
 * collider stores its world, list index and tree proxy, which Add sets and Remove resets. A step
 * syncs shapes, updates contacts, clears the moved flags and then delivers the calls, in that
 * order.
 */
#include "platform/physics/PhysicsWorld.h"

#include "platform/app/Engine.h"
#include "platform/physics/Collider2D.h"

namespace engine {

PhysicsWorld::PhysicsWorld(Engine& engine) {
    matrix_.Load(engine.config().assetFolder / "settings" / "physics_layers.json");
}

PhysicsWorld::~PhysicsWorld() {
    // Colliders still listed would otherwise keep a dangling pointer to the world.
    for (Collider2D* collider : colliders_) collider->world_ = nullptr;
}

void PhysicsWorld::Add(Collider2D& collider) {
    if (collider.world_) return;
    collider.world_ = this;
    collider.worldIndex_ = static_cast<int>(colliders_.size());
    colliders_.push_back(&collider);
    // Synced first, so the proxy starts with a current box.
    collider.Sync();
    collider.moved_ = true;
    collider.proxy_ = tree_.CreateProxy(collider.geometry().box(), &collider);
}

void PhysicsWorld::Remove(Collider2D& collider) {
    if (collider.world_ != this) return;
    tree_.DestroyProxy(collider.proxy_);
    // Fills the gap with the last entry: removing index 1 from A, B, C, D leaves A, D, C. The
    // removed collider's index is reset only afterwards, which also covers removing the last one
    // itself.
    Collider2D* last = colliders_.back();
    colliders_[collider.worldIndex_] = last;
    last->worldIndex_ = collider.worldIndex_;
    colliders_.pop_back();
    collider.world_ = nullptr;
    collider.proxy_ = -1;
    collider.worldIndex_ = -1;
    ++collider.membership_;
}

void PhysicsWorld::Sync(Collider2D& collider) {
    if (collider.Sync()) tree_.MoveProxy(collider.proxy_, collider.geometry().box(), b2Vec2(0, 0));
}

const b2AABB& PhysicsWorld::TreeBox(const Collider2D& collider) const { return tree_.GetFatAABB(collider.proxy_); }

bool PhysicsWorld::CanMeet(const Collider2D& a, const Collider2D& b) const {
    if (&a.object() == &b.object() || !matrix_.Meet(a.syncedLayer_, b.syncedLayer_)) return false;
    // Colliders without a body pass; two on the same body do not meet.
    return !a.syncedBody_ || a.syncedBody_ != b.syncedBody_;
}

void PhysicsWorld::PhysicsStep(float) {
    for (Collider2D* collider : colliders_) Sync(*collider);
    const auto calls = contacts_.Update(*this);
    // Cleared before the calls: a collider a handler enables must be looked at in the next step.
    for (Collider2D* collider : colliders_) collider->moved_ = false;
    TriggerContacts::Deliver(calls);
}

void PhysicsWorld::ObjectDestroyed(Object& object) {
    for (Collider2D* collider : object.GetComponents<Collider2D>()) {
        // Contacts end while the collider is still in the world, before Remove resets its proxy.
        contacts_.EndContactsOf(*collider);
        Remove(*collider);
    }
}

}  // namespace engine
