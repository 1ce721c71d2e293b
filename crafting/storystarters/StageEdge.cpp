/*
 * Removes placed decorations that cross the stage's edge.
 */
#include "crafting/storystarters/StageEdge.h"

#include "crafting/storystarters/DecorationPart.h"
#include "crafting/storystarters/DecorationPointer.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/Object.h"

void StageEdge::OnTriggerEnter2D(engine::Collider2D& other) {
    // The collider belongs to the twin, so the decoration is reached through its pointer. Other
    // colliders, and decorations not placed, are left alone.
    const DecorationPointer* twin = other.object().GetComponent<DecorationPointer>();
    DecorationPart* decoration = twin ? twin->decoPartPointer.Get() : nullptr;
    if (decoration && decoration->isPlaced) decoration->RemoveDecoration();
}
