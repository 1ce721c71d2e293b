#pragma once
#include <vector>

#include "platform/core/Ref.h"
#include "platform/physics/ContactFilter2D.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace engine {
class Collider2D;
class PolygonCollider2D;
class SpriteRenderer;
}  // namespace engine

class DecorationPart;

// The world-side twin of a decoration's stage copy: a sprite renderer and a polygon collider in
// the decoration's shape, on the "UI" layer. Its test sees the workshop's "UI" colliders, trigger
// ones too (the stage edge is one), and nothing of the paused world behind the workshop.
class DecorationPointer : public engine::Component {
public:
    // The most colliders one test looks at.
    static constexpr int kMostTouching = 10;

    engine::Ref<engine::SpriteRenderer> decoSprite;
    engine::Ref<engine::PolygonCollider2D> polygonCollider;
    engine::Ref<DecorationPart> decoPartPointer;
    engine::ContactFilter2D contactFilter;

    // Shows the sprite, serves the decoration and takes the sprite's shape, collider on.
    void SetDecoSprite(engine::SpritePtr sprite, DecorationPart* decoration);
    std::vector<engine::Collider2D*> GetTouchingColliders();
    void ToggleColliderActive(bool isActive);

protected:
    void Awake() override;
};
