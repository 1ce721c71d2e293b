#pragma once
#include <vector>

#include "platform/core/Ref.h"
#include "platform/physics/ContactFilter2D.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/FieldList.h"

namespace engine {
class Collider2D;
class PolygonCollider2D;
class SpriteRenderer;
}  // namespace engine

class ToolSnapPart;

// The world-side twin of a stage copy of a free part: a sprite renderer and a polygon collider in
// the shape of the part's sprite, on the "UI" layer. Whether the part stays is decided by what the
// twin overlaps: other "UI" colliders, triggers left out.
class ToolPartPointer : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> partSprite;
    engine::Ref<engine::PolygonCollider2D> polygonCollider;
    engine::Ref<ToolSnapPart> toolPartPointer;
    engine::ContactFilter2D contactFilter;
    // The most colliders one test looks at.
    int maxNumberOfParts = 10;

    static engine::FieldList<ToolPartPointer> Fields();

    // Shows the sprite, serves the part and takes the sprite's shape, collider on.
    void SetPartSprite(engine::SpritePtr sprite, ToolSnapPart* part);
    // What the twin's shape overlaps through its filter now, at most maxNumberOfParts, in the
    // order the colliders were made.
    std::vector<engine::Collider2D*> GetTouchingColliders();
    void ToggleColliderActive(bool isActive);

protected:
    void Awake() override;
};
