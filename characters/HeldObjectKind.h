#pragma once
#include "core/world/WorldManager.h"

class MovableObject;
class ObjectInteraction;

// What a prop in a character's hands is for, read from its interaction.

// None for no prop, or a prop without an interaction.
const ObjectInteraction* InteractionOf(const MovableObject* held);
bool IsOfType(const MovableObject* held, WorldManager::ObjectInteractionTypes type);
bool IsMask(const MovableObject* held);
