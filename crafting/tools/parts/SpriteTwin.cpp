/*
 * Gives a twin the shape of a sprite and then asks what it overlaps, coping with a missing
 * collider or renderer.
 */
#include "crafting/tools/parts/SpriteTwin.h"

#include <algorithm>

#include "platform/physics/PolygonCollider2D.h"
#include "platform/render/SpriteRenderer.h"

namespace SpriteTwin {
namespace {
// Beyond any scene's use, so a damaged number cannot ask for a huge list.
constexpr int kMostResults = 100;
}  // namespace

void TakeShape(engine::PolygonCollider2D* collider, engine::SpriteRenderer* renderer, engine::SpritePtr sprite) {
    // Must come before the sprite is moved into the renderer, which empties this pointer. A null
    // sprite leaves the old paths.
    if (collider && sprite) collider->SetPathsFromSprite(*sprite);
    if (renderer) renderer->sprite = std::move(sprite);
    if (collider) collider->SetEnabled(true);
}

std::vector<engine::Collider2D*> Touching(engine::PolygonCollider2D* collider, const engine::ContactFilter2D& filter, int most) {
    // A limit of -3 makes 0 places, 250 makes 100.
    std::vector<engine::Collider2D*> found(static_cast<std::size_t>(std::clamp(most, 0, kMostResults)), nullptr);
    const int count = collider ? collider->OverlapCollider(filter, found) : 0;
    found.resize(static_cast<std::size_t>(count));
    return found;
}

}  // namespace SpriteTwin
