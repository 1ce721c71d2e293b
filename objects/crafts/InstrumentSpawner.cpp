/*
 * Places an instrument only when there are records to place, an object and a record; otherwise the
 * call ends without placing anything.
 */
#include "objects/crafts/InstrumentSpawner.h"

#include "core/world/WorldManagerNames.h"
#include "crafting/store/CraftsManager.h"
#include "platform/log/Log.h"

void InstrumentSpawner::Spawn(MovableObject* spawnedObject, const CraftInfoPtr& toolCraftInfo, bool) {
    // The message needs a CraftsManager instance; without one this check stays silent.
    if (CraftsManager::Instance() && !GetCraftsManager())
        engine::Log::Editor("Trying to spawn but toolCrafts are null " + engine::EnumString(toolName));
    if (!HasRecordsToPlace() || !spawnedObject || !toolCraftInfo) return;
    PlaceAsNewCraft(*spawnedObject, toolCraftInfo);
}
