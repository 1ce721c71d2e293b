#pragma once
#include <cstdint>
#include <unordered_set>
#include <vector>

#include "platform/core/Ref.h"

namespace engine {

class Collider2D;
class Object;
class PhysicsWorld;

// The pairs of overlapping colliders of which at least one is a trigger, on layers that meet.
// Box2D reports no contact between two bodies that are not dynamic, so the pairs are kept here:
// each physics step re-tests the pairs of colliders that moved (or changed layer, trigger flag or
// shape) and looks for new ones through the broad phase, then calls, on the enabled components of
// both (active) objects: first every exit, then, pair by pair in the order the pairs began, enter
// for a new pair and stay for an old one.
class TriggerContacts {
public:
    enum class Call { Enter, Stay, Exit };
    struct PendingCall {
        Call call;
        Ref<Collider2D> a, b;
    };

    // The bookkeeping of one step, after every collider was synced: the calls to make, in order.
    std::vector<PendingCall> Update(const PhysicsWorld& world);
    // Makes the calls; a collider destroyed meanwhile is left out.
    static void Deliver(const std::vector<PendingCall>& calls);
    // The collider's object is being destroyed: its partners get their exit now, while the collider
    // is still whole; nothing is called on the object being destroyed.
    void EndContactsOf(Collider2D& dying);
    int count() const { return static_cast<int>(contacts_.size()); }

private:
    struct Contact {
        Ref<Collider2D> a, b;  // a is the older collider
        std::uint32_t membershipA, membershipB;
        std::uint64_t key;
        bool isNew;
    };
    static bool IsLive(const Collider2D& collider, std::uint32_t membership, const PhysicsWorld& world);
    bool StillTouching(const Contact& contact, const PhysicsWorld& world) const;
    void EndContacts(const PhysicsWorld& world, std::vector<PendingCall>& calls);
    void FindNewContacts(const PhysicsWorld& world);
    void AddIfTouching(const PhysicsWorld& world, Collider2D& older, Collider2D& newer);
    static void Deliver(Call call, Object& to, Collider2D& other);

    std::vector<Contact> contacts_;
    std::unordered_set<std::uint64_t> keys_;
};

}  // namespace engine
