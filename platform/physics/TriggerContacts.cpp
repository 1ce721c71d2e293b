/*
 * Follows which collider pairs touch from one physics step to the next and turns the differences
 * into enter, stay and exit calls. Update first drops the contacts that ended, then searches
 * around the moved colliders for new ones, and returns the calls as a list. Deliver makes those
 * calls separately, so no handler runs while the contacts are being worked out. contacts_ holds
 * the pairs in order and keys_ the same pairs for the duplicate test, so the two must change
 * together.
 */
#include "platform/physics/TriggerContacts.h"

#include <algorithm>

#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Object.h"

namespace engine {
namespace {
// The smaller creation order goes into the upper half, so both argument orders give one key: 3 and
// 7 give (3 << 32) ^ 7 either way. Keys stay distinct as long as creation orders fit in 32 bits.
std::uint64_t PairKey(const Collider2D& a, const Collider2D& b) {
    const std::uint64_t x = a.creationOrder(), y = b.creationOrder();
    return x < y ? (x << 32) ^ y : (y << 32) ^ x;
}
}  // namespace

// A contact stores the membership_ each collider had when it began. A different number now ends
// the contact, even if the collider is enabled and in the same world.
bool TriggerContacts::IsLive(const Collider2D& collider, std::uint32_t membership, const PhysicsWorld& world) {
    return collider.isActiveAndEnabled() && &world == collider.world_ && membership == collider.membership_;
}

bool TriggerContacts::StillTouching(const Contact& contact, const PhysicsWorld& world) const {
    Collider2D* a = contact.a.Get();
    Collider2D* b = contact.b.Get();
    if (!a || !b || !IsLive(*a, contact.membershipA, world) || !IsLive(*b, contact.membershipB, world)) return false;
    // Neither side moved, so the earlier overlap result still holds and the full test is skipped.
    if (!a->moved_ && !b->moved_) return true;
    return (a->isTrigger() || b->isTrigger()) && world.CanMeet(*a, *b) && a->geometry().Overlaps(b->geometry());
}

void TriggerContacts::EndContacts(const PhysicsWorld& world, std::vector<PendingCall>& calls) {
    // Compacts the list in place: if B of A, B, C has ended, C moves to slot 1 and the list
    // shrinks to two, with its order kept.
    std::size_t kept = 0;
    for (Contact& contact : contacts_) {
        if (StillTouching(contact, world)) {
            contact.isNew = false;
            contacts_[kept++] = std::move(contact);
            continue;
        }
        keys_.erase(contact.key);
        calls.push_back({Call::Exit, contact.a, contact.b});
    }
    contacts_.resize(kept);
}

void TriggerContacts::AddIfTouching(const PhysicsWorld& world, Collider2D& older, Collider2D& newer) {
    if (!older.isTrigger() && !newer.isTrigger()) return;
    // A pair that EndContacts kept is still in keys_ and must not be entered a second time.
    if (!world.CanMeet(older, newer) || keys_.contains(PairKey(older, newer))) return;
    if (!older.geometry().Overlaps(newer.geometry())) return;
    const std::uint64_t key = PairKey(older, newer);
    keys_.insert(key);
    contacts_.push_back({&older, &newer, older.membership_, newer.membership_, key, true});
}

void TriggerContacts::FindNewContacts(const PhysicsWorld& world) {
    const std::size_t firstNew = contacts_.size();
    for (Collider2D* collider : world.colliders()) {
        // A pair can only begin to touch when at least one side moved, and the search from that
        // side finds it.
        if (!collider->moved_) continue;
        // Fat box against fat boxes finds each pair from both sides; the older moved one keeps it.
        world.Query(world.TreeBox(*collider), [&](Collider2D& other) {
            if (&other == collider) return;
            // If 3 and 7 both moved, the search from 7 skips 3 and the search from 3 adds the
            // pair.
            if (other.moved_ && other.creationOrder() < collider->creationOrder()) return;
            if (other.creationOrder() < collider->creationOrder())
                AddIfTouching(world, other, *collider);
            else
                AddIfTouching(world, *collider, other);
        });
    }
    // The tree gives no fixed order, so the new pairs are sorted by creation order: (2, 9) comes
    // before (3, 4). Contacts from earlier steps stay in front, untouched.
    std::sort(contacts_.begin() + static_cast<std::ptrdiff_t>(firstNew), contacts_.end(),
              [](const Contact& x, const Contact& y) {
                  return std::pair(x.a->creationOrder(), x.b->creationOrder()) <
                         std::pair(y.a->creationOrder(), y.b->creationOrder());
              });
}

std::vector<TriggerContacts::PendingCall> TriggerContacts::Update(const PhysicsWorld& world) {
    std::vector<PendingCall> calls;
    EndContacts(world, calls);
    FindNewContacts(world);
    calls.reserve(calls.size() + contacts_.size());
    // EndContacts cleared isNew on the contacts it kept, so a set flag means the pair was added in
    // this step.
    for (const Contact& contact : contacts_) calls.push_back({contact.isNew ? Call::Enter : Call::Stay, contact.a, contact.b});
    return calls;
}

void TriggerContacts::EndContactsOf(Collider2D& dying) {
    std::vector<Ref<Collider2D>> partners;
    // The pairs leave both containers before the first exit is delivered, and partners holds its
    // own references, so a handler cannot disturb this loop.
    std::erase_if(contacts_, [&](const Contact& contact) {
        if (contact.a.Get() != &dying && contact.b.Get() != &dying) return false;
        keys_.erase(contact.key);
        partners.push_back(contact.a.Get() == &dying ? contact.b : contact.a);
        return true;
    });
    for (const Ref<Collider2D>& partner : partners)
        if (partner && !partner->object().IsBeingDestroyed()) Deliver(Call::Exit, partner->object(), dying);
}

void TriggerContacts::Deliver(const std::vector<PendingCall>& calls) {
    for (const PendingCall& pending : calls) {
        if (Collider2D* a = pending.a.Get(); a && pending.b) Deliver(pending.call, a->object(), *pending.b);
        // The references are read again because the handlers just called may have destroyed either
        // collider.
        if (Collider2D* b = pending.b.Get(); b && pending.a) Deliver(pending.call, b->object(), *pending.a);
    }
}

void TriggerContacts::Deliver(Call call, Object& to, Collider2D& other) {
    // By index: a handler may add components to its own object.
    for (std::size_t i = 0; i < to.components().size(); ++i) {
        Component& component = *to.components()[i];
        if (!component.isActiveAndEnabled()) continue;
        switch (call) {
            case Call::Enter: component.OnTriggerEnter2D(other); break;
            case Call::Stay: component.OnTriggerStay2D(other); break;
            case Call::Exit: component.OnTriggerExit2D(other); break;
        }
    }
}

}  // namespace engine
