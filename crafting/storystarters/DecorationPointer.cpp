/*
 * Gives a stage copy its body in the physics world. SetDecoSprite shapes the collider like the
 * decoration's picture, and GetTouchingColliders then reports what that shape overlaps through the
 * filter set up in Awake.
 */
#include "crafting/storystarters/DecorationPointer.h"

#include "crafting/storystarters/DecorationPart.h"
#include "crafting/tools/parts/SpriteTwin.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/render/SpriteRenderer.h"

void DecorationPointer::Awake() {
    decoSprite = GetComponent<engine::SpriteRenderer>();
    polygonCollider = GetComponent<engine::PolygonCollider2D>();
    contactFilter.SetLayerMask({engine::LayerMask::GetMask({"UI"})});
    contactFilter.useTriggers = true;
}

void DecorationPointer::SetDecoSprite(engine::SpritePtr sprite, DecorationPart* decoration) {
    // The overlap test follows this link from a touched twin to its decoration, so it must name
    // the copy being served.
    decoPartPointer = decoration;
    SpriteTwin::TakeShape(polygonCollider.Get(), decoSprite.Get(), std::move(sprite));
}

std::vector<engine::Collider2D*> DecorationPointer::GetTouchingColliders() {
    return SpriteTwin::Touching(polygonCollider.Get(), contactFilter, kMostTouching);
}

void DecorationPointer::ToggleColliderActive(bool isActive) {
    if (polygonCollider) polygonCollider->SetEnabled(isActive);
}
