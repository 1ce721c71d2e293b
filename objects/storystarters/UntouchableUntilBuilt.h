#pragma once
#include "core/world/WorldManager.h"

class MovableObject;

// A story starter's prop lies in the world from the start but cannot be touched until its story
// starter is built: at the end of its load it switches its collider off unless the craft store
// says it is built. Showing it built switches the collider on again.
void SwitchOffUnlessBuilt(MovableObject& prop, WorldManager::StorystarterName storystarter);
