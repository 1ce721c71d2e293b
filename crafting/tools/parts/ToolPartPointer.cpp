/*
 * Keeps a world-side twin in step with the part it serves: SetPartSprite records the part and
 * reshapes the collider, after which GetTouchingColliders reports the overlaps.
 */
#include "crafting/tools/parts/ToolPartPointer.h"

#include <algorithm>

#include "crafting/tools/parts/SpriteTwin.h"
#include "crafting/tools/parts/ToolSnapPart.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/render/SpriteRenderer.h"

engine::FieldList<ToolPartPointer> ToolPartPointer::Fields() {
    return engine::FieldList<ToolPartPointer>().Add("maxNumberOfParts", &ToolPartPointer::maxNumberOfParts);
}

void ToolPartPointer::Awake() {
    partSprite = GetComponent<engine::SpriteRenderer>();
    polygonCollider = GetComponent<engine::PolygonCollider2D>();
    // Overlaps are limited to the UI layer, and the next line leaves out trigger colliders.
    contactFilter.SetLayerMask({engine::LayerMask::GetMask({"UI"})});
    contactFilter.useTriggers = false;
}

void ToolPartPointer::SetPartSprite(engine::SpritePtr sprite, ToolSnapPart* part) {
    toolPartPointer = part;
    // This also enables the collider, undoing an earlier ToggleColliderActive(false).
    SpriteTwin::TakeShape(polygonCollider.Get(), partSprite.Get(), std::move(sprite));
}

std::vector<engine::Collider2D*> ToolPartPointer::GetTouchingColliders() {
    // maxNumberOfParts caps the result, and Touching clamps it to between 0 and 100.
    return SpriteTwin::Touching(polygonCollider.Get(), contactFilter, maxNumberOfParts);
}

void ToolPartPointer::ToggleColliderActive(bool isActive) {
    if (polygonCollider) polygonCollider->SetEnabled(isActive);
}
