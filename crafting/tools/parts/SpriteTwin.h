#pragma once
#include <vector>

#include "platform/core/Ref.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/ContactFilter2D.h"
#include "platform/physics/EdgeCollider2D.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Object.h"

namespace engine {
class PolygonCollider2D;
class SpriteRenderer;
}  // namespace engine

// The world-side twin of a freely placed stage copy: a sprite renderer and a polygon collider in
// the shape of the copy's picture. Whether the copy stays is read from what the twin overlaps.
namespace SpriteTwin {

// The renderer shows the sprite, the collider takes its shape (its old paths replaced) and is on.
void TakeShape(engine::PolygonCollider2D* collider, engine::SpriteRenderer* renderer, engine::SpritePtr sprite);
// What the collider overlaps through the filter now, at most `most` (and never more than 100), in
// the order the colliders were made.
std::vector<engine::Collider2D*> Touching(engine::PolygonCollider2D* collider, const engine::ContactFilter2D& filter, int most);

inline constexpr const char* kBaseName = "Base";

// What a twin's overlaps hold its copy by: the object named "Base", and the placed copies whose
// twins it touches.
template <class Part>
struct Holds {
    bool base = false;
    std::vector<Part*> placedParts;

    bool any() const { return base || !placedParts.empty(); }
};

// Nothing holds a copy whose twin touches nothing or reaches an edge collider. Twin is the kind of
// twin, servedPart its field naming the copy it serves now.
template <class Twin, class Part>
Holds<Part> HoldsOf(const std::vector<engine::Collider2D*>& touching, engine::Ref<Part> Twin::*servedPart, const Part& self) {
    Holds<Part> holds;
    for (const engine::Collider2D* collider : touching)
        if (collider->object().template GetComponent<engine::EdgeCollider2D>()) return holds;
    for (const engine::Collider2D* collider : touching) {
        if (collider->object().name() == kBaseName) holds.base = true;
        const Twin* otherTwin = collider->object().template GetComponent<Twin>();
        Part* other = otherTwin ? (otherTwin->*servedPart).Get() : nullptr;
        if (other && other != &self && other->isPlaced) holds.placedParts.push_back(other);
    }
    return holds;
}

}  // namespace SpriteTwin
