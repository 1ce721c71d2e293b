/*
 * Builds one front-to-back list of what lies under a screen point. HitsUnder takes the interface
 * elements first, then casts through the main camera for colliders, pairs each with the renderer
 * that draws it, sorts the pairs by draw order and keeps just the hits. The indexes are given
 * last, so they match the places in the finished list.
 */
#include "platform/input/TouchHits.h"

#include <algorithm>
#include <optional>

#include "platform/app/Engine.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawOrder.h"
#include "platform/render/Renderer.h"
#include "platform/ui/InterfaceHits.h"

namespace engine {
namespace {
struct ColliderHit {
    TouchHit hit;
    const Renderer* renderer = nullptr;
};

// The walk starts at the object itself, so its own enabled renderer wins over a parent's; disabled
// renderers are passed over and the search goes on upwards. Null means that nothing draws the
// object.
const Renderer* RendererInChain(const Object& object) {
    for (const Transform* t = &object.transform(); t; t = t->parent())
        for (const Renderer* r : t->object().GetComponents<Renderer>())
            if (r->isActiveAndEnabled()) return r;
    return nullptr;
}

std::vector<ColliderHit> CollidersUnder(const Camera& camera, Vector2 screen, int layerMask) {
    std::vector<ColliderHit> hits;
    for (const RaycastHit2D& h : Physics2D::RaycastScreenPointAll(camera, screen, layerMask)) {
        TouchHit hit{&h.collider->object(), h.collider, false, screen, h.point};
        hits.push_back({std::move(hit), RendererInChain(h.collider->object())});
    }
    return hits;
}

// Drawn hits front-most first, then the undrawn ones; equal keys keep the query's order.
void SortByDrawOrder(const Engine& engine, std::vector<ColliderHit>& hits) {
    const auto drawn = std::count_if(hits.begin(), hits.end(), [](const ColliderHit& h) { return h.renderer; });
    // With fewer than two drawn hits there are no keys to compare, so no DrawOrder is built. The
    // stable partition moves a single drawn hit to the front and leaves the rest in query order.
    if (drawn < 2) {
        std::stable_partition(hits.begin(), hits.end(), [](const ColliderHit& h) { return h.renderer; });
        return;
    }
    const DrawOrder order(engine);
    std::vector<std::pair<std::optional<DrawKey>, ColliderHit>> keyed;
    // The key is taken from h.renderer before h is moved: std::move is just a cast here, and the
    // move happens when the pair is constructed.
    for (ColliderHit& h : hits)
        keyed.emplace_back(h.renderer ? std::optional(order.KeyOf(*h.renderer)) : std::nullopt, std::move(h));
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        // Two undrawn hits compare as equal, which the sort needs for a valid ordering and which
        // keeps them in query order.
        if (!a.first || !b.first) return a.first.has_value() && !b.first.has_value();
        return *a.first > *b.first;
    });
    for (std::size_t i = 0; i < hits.size(); ++i) hits[i] = std::move(keyed[i].second);
}
}  // namespace

std::vector<TouchHit> HitsUnder(const Engine& engine, Vector2 screen, int layerMask) {
    const Camera* camera = Camera::main();
    // Without a main camera the screen point also serves as the world point, and the list holds
    // interface elements only.
    const Vector2 world = camera ? camera->ScreenToWorldPoint({screen.x, screen.y, 0}).XY() : screen;
    std::vector<TouchHit> all;
    for (const InterfaceHit& h : InterfaceElementsAt(engine, screen)) all.push_back({h.object, nullptr, true, screen, world});
    if (camera) {
        auto colliders = CollidersUnder(*camera, screen, layerMask);
        SortByDrawOrder(engine, colliders);
        for (ColliderHit& h : colliders) all.push_back(std::move(h.hit));
    }
    for (std::size_t i = 0; i < all.size(); ++i) all[i].index = static_cast<int>(i);
    return all;
}

}  // namespace engine
