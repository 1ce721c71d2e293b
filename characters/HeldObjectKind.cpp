/*
 * Reads what a held prop is for from its ObjectInteraction. The two yes-or-no questions go through
 * InteractionOf, so empty hands and a prop without an interaction both answer false.
 */
#include "characters/HeldObjectKind.h"

#include "core/objects/MovableObject.h"
#include "core/objects/ObjectInteraction.h"

const ObjectInteraction* InteractionOf(const MovableObject* held) {
    return held ? held->scriptObjectInteraction.Get() : nullptr;
}

bool IsOfType(const MovableObject* held, WorldManager::ObjectInteractionTypes type) {
    const ObjectInteraction* interaction = InteractionOf(held);
    return interaction && interaction->type() == type;
}

// The item alone is not enough: a mask counts only while its interaction type is hold.
bool IsMask(const MovableObject* held) {
    const ObjectInteraction* interaction = InteractionOf(held);
    return interaction && interaction->type() == WorldManager::ObjectInteractionTypes::hold &&
           interaction->item() == WorldManager::Items::mask;
}
