/*
 * Answers overlap, touch and screen-point queries against the current engine's physics world;
 * without one the results are empty, null, zero or false. A world query offers candidates by box,
 * which are then filtered by layer or contact filter and tested by exact geometry. Queries about a
 * collider sync it first, so its own box and shape are current, while the colliders found are
 * taken as they were last synced. IsTouching syncs both of its colliders.
 */
#include "platform/physics/Physics2D.h"

#include <algorithm>

#include "platform/app/Engine.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"

namespace engine {
namespace {
PhysicsWorld* CurrentWorld() {
    Engine* engine = Engine::CurrentOrNull();
    return engine ? engine->GetService<PhysicsWorld>() : nullptr;
}

b2AABB PointBox(Vector2 point) {
    b2AABB box;
    box.lowerBound = box.upperBound = b2Vec2(point.x, point.y);
    return box;
}

// Gives results an order that does not depend on how the world's query visits colliders.
void SortByCreation(std::vector<Collider2D*>& colliders) {
    std::sort(colliders.begin(), colliders.end(),
              [](const Collider2D* a, const Collider2D* b) { return a->creationOrder() < b->creationOrder(); });
}

bool InMask(const Collider2D& collider, int layerMask) { return LayerMask{layerMask}.Contains(collider.object().layer()); }
}  // namespace

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, int layerMask) {
    std::vector<Collider2D*> found;
    const PhysicsWorld* world = CurrentWorld();
    if (!world) return found;
    world->Query(PointBox(point), [&](Collider2D& collider) {
        if (InMask(collider, layerMask) && collider.geometry().Contains(point)) found.push_back(&collider);
    });
    SortByCreation(found);
    return found;
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
    Collider2D* first = nullptr;
    const PhysicsWorld* world = CurrentWorld();
    if (!world) return first;
    world->Query(PointBox(point), [&](Collider2D& collider) {
        // Keeps the earliest created hit without a list or a sort. The cheap order check comes
        // first, so later-created colliders skip the geometry test.
        if ((!first || collider.creationOrder() < first->creationOrder()) && InMask(collider, layerMask) &&
            collider.geometry().Contains(point))
            first = &collider;
    });
    return first;
}

int Physics2D::OverlapCollider(Collider2D& collider, const ContactFilter2D& filter, std::span<Collider2D*> results) {
    PhysicsWorld* world = CurrentWorld();
    if (!world || !collider.isActiveAndEnabled() || results.empty()) return 0;
    // Must come before the query, which searches with the box this updates.
    world->Sync(collider);
    std::vector<Collider2D*> found;
    world->Query(collider.geometry().box(), [&](Collider2D& other) {
        if (&other != &collider && filter.Accepts(other) && collider.geometry().Overlaps(other.geometry()))
            found.push_back(&other);
    });
    SortByCreation(found);
    // Cut after sorting, so the earliest created win: five found with room for three writes three
    // and returns 3.
    const std::size_t count = std::min(found.size(), results.size());
    std::copy_n(found.begin(), count, results.begin());
    return static_cast<int>(count);
}

std::vector<RaycastHit2D> Physics2D::RaycastScreenPointAll(const Camera& camera, Vector2 screenPoint, int layerMask) {
    const Vector2 point = camera.ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0}).XY();
    // Depth is the difference in z: a camera at -10 and a collider at 0 give 10.
    const float cameraDepth = camera.transform().position().z;
    std::vector<RaycastHit2D> hits;
    for (Collider2D* collider : OverlapPointAll(point, layerMask))
        hits.push_back({collider, point, collider->transform().position().z - cameraDepth});
    // A stable sort keeps the creation order from OverlapPointAll among equal depths.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; });
    return hits;
}

bool Physics2D::IsTouching(Collider2D& a, Collider2D& b) {
    PhysicsWorld* world = CurrentWorld();
    if (!world || &a == &b || !a.isActiveAndEnabled() || !b.isActiveAndEnabled()) return false;
    world->Sync(a);
    world->Sync(b);
    return world->CanMeet(a, b) && a.geometry().Overlaps(b.geometry());
}

bool Physics2D::IsTouchingLayers(Collider2D& collider, int layerMask) {
    PhysicsWorld* world = CurrentWorld();
    if (!world || !collider.isActiveAndEnabled()) return false;
    world->Sync(collider);
    bool touching = false;
    world->Query(collider.geometry().box(), [&](Collider2D& other) {
        // Once a hit is found, later calls skip the tests.
        touching = touching || (&other != &collider && InMask(other, layerMask) && world->CanMeet(collider, other) &&
                                collider.geometry().Overlaps(other.geometry()));
    });
    return touching;
}

bool Physics2D::GetIgnoreLayerCollision(int layer1, int layer2) {
    const PhysicsWorld* world = CurrentWorld();
    // Layers outside 0..31 give false, since Meet is true for them.
    return world && !world->layerMatrix().Meet(layer1, layer2);
}

}  // namespace engine
