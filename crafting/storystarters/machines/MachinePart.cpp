/*
 * Links a dragged part to its own slot and to the scene's manager: the slot listens during the
 * drag, and a hit fills the slot, raises the manager's count and plays the kind's sound.
 */
#include "crafting/storystarters/machines/MachinePart.h"

#include "crafting/storystarters/machines/MachinePartSnapArea.h"
#include "crafting/storystarters/machines/StorystarterMachineManager.h"
#include "crafting/tools/parts/InSameScene.h"
#include "platform/scene/Object.h"

engine::FieldList<MachinePart> MachinePart::Fields() {
    return engine::FieldList<MachinePart>().Add("correspondingArea", &MachinePart::correspondingArea);
}

void MachinePart::Awake() {
    MachineDraggable::Awake();
    scriptMachineManager = InSameScene<StorystarterMachineManager>(object());
    isReversedY = transform().localScale().y < 0;
}

bool MachinePart::CanBeLifted() const {
    const StorystarterMachineManager* manager = scriptMachineManager.Get();
    // Lifted uses correspondingArea unchecked, so a part without a slot must be refused here.
    return correspondingArea && manager && manager->isStorystarterActive && !manager->hasLeft();
}

void MachinePart::Lifted() { correspondingArea->ToggleAreaActive(true); }

bool MachinePart::IsGhostInSlot(const engine::Object& ghost) const {
    return correspondingArea && correspondingArea->IsGhostInside(ghost);
}

void MachinePart::Placed() {
    // The slot is filled before the count goes up, because the last part makes the manager call
    // MachineCrafted at once.
    correspondingArea->PlaceMachinePart();
    if (StorystarterMachineManager* manager = scriptMachineManager.Get()) manager->AddingMachinePart();
    AddingSpecificPart();
}

void MachinePart::Released() {
    if (correspondingArea) correspondingArea->ToggleAreaActive(false);
}
