/*
 * Marks the world's data as loaded, or does nothing without a world.
 */
#include "crafting/store/CraftsManager.h"

void CraftsManager::LoadingScenesFinished() {
    if (WorldManager* world = WorldManager::Instance()) world->SetAllDataLoaded();
}
