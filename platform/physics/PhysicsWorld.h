#pragma once
#include <vector>

#include <box2d/box2d.h>

#include "platform/app/EngineService.h"
#include "platform/physics/LayerCollisionMatrix.h"
#include "platform/physics/TriggerContacts.h"

namespace engine {

class Collider2D;
class Engine;

// The physics service: every enabled collider of an active object, a Box2D dynamic tree over
// their world boxes for the queries, and the trigger contacts. At each physics step it brings
// every collider's world shape up to date with its transform (so a collider moved by setting its
// transform is seen from the next step on) and then runs the trigger contacts.
class PhysicsWorld : public EngineService {
public:
    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld() override;

    void PhysicsStep(float dt) override;
    void ObjectDestroyed(Object& object) override;

    void Add(Collider2D& collider);
    void Remove(Collider2D& collider);
    // Rebuilds the collider's world shape if it changed and moves it in the tree.
    void Sync(Collider2D& collider);

    // Every collider whose tree box overlaps `box`, in no particular order.
    template <class Visit>
    void Query(const b2AABB& box, Visit visit) const;
    const std::vector<Collider2D*>& colliders() const { return colliders_; }
    const b2AABB& TreeBox(const Collider2D& collider) const;

    // Whether the two colliders may touch: different objects, not on one body, on layers that meet.
    bool CanMeet(const Collider2D& a, const Collider2D& b) const;
    LayerCollisionMatrix& layerMatrix() { return matrix_; }
    const LayerCollisionMatrix& layerMatrix() const { return matrix_; }
    TriggerContacts& triggerContacts() { return contacts_; }

private:
    LayerCollisionMatrix matrix_;
    b2DynamicTree tree_;
    std::vector<Collider2D*> colliders_;
    TriggerContacts contacts_;
};

template <class Visit>
void PhysicsWorld::Query(const b2AABB& box, Visit visit) const {
    struct Callback {
        const b2DynamicTree& tree;
        Visit& visit;
        bool QueryCallback(int32 proxy) {
            visit(*static_cast<Collider2D*>(tree.GetUserData(proxy)));
            return true;
        }
    } callback{tree_, visit};
    tree_.Query(&callback, box);
}

}  // namespace engine
