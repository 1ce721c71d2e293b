/*
 * Swaps a slot between its outline and the object of the placed part, and passes the ghost colour
 * on to the outline sprite.
 */
#include "crafting/storystarters/machines/MachinePartSnapArea.h"

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Object.h"

engine::FieldList<MachinePartSnapArea> MachinePartSnapArea::Fields() {
    return engine::FieldList<MachinePartSnapArea>().Add("partImageObject", &MachinePartSnapArea::partImageObject);
}

void MachinePartSnapArea::Awake() {
    GhostSlot::Awake();
    outline = GetComponent<engine::SpriteRenderer>();
}

void MachinePartSnapArea::ColourOutline(engine::Color colour) {
    if (outline) outline->color = colour;
}

void MachinePartSnapArea::PlaceMachinePart() {
    if (partImageObject) partImageObject->SetActive(true);
    // Only the sprite is hidden here; the collider goes off when the part's Released follows.
    if (outline) outline->SetEnabled(false);
}

void MachinePartSnapArea::ClearTheStage() {
    // Goes first so that the outline is plain white again when it reappears below.
    ToggleAreaActive(false);
    if (partImageObject) partImageObject->SetActive(false);
    if (outline) outline->SetEnabled(true);
}
