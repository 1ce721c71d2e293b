/*
 * Tracks which craft occupies one place in a spawner's row. A new craft comes in through
 * SpawnAtPoint, a loaded one through HoldLoadedCraft, and both leave through RemoveCraftFromPoint,
 * which the craft itself calls. Point and craft refer to each other, so both links have to be set
 * and cleared together.
 */
#include "objects/crafts/CraftSpawnPoint.h"

#include "core/objects/MovableObject.h"
#include "core/world/DraggablesManager.h"
#include "core/world/WorldManagerNames.h"
#include "objects/crafts/CraftedObject.h"
#include "objects/crafts/ToolCraftSpawner.h"
#include "platform/app/Engine.h"
#include "platform/log/Log.h"
#include "platform/storage/SaveStore.h"

void CraftSpawnPoint::Awake() { scriptToolCraftSpawner_ = GetComponentInParent<ToolCraftSpawner>(); }

void CraftSpawnPoint::SpawnAtPoint(MovableObject* spawnedObject, const CraftInfoPtr& toolCraftInfo, bool) {
    ToolCraftSpawner* spawner = scriptToolCraftSpawner_.Get();
    // Without an object or a spawner the point stays as it was, still empty if it was empty.
    if (!spawnedObject || !spawner) return;
    isEmpty_ = false;
    // Nothing reads this key back; the points are taken again from where the crafts stand.
    if (WorldManager* world = WorldManager::Instance())
        object().engine().saves().Write(engine::EnumString(spawner->tool()) + name() + "isEmpty", false,
                                        world->SetNewStateCached());
    spawnedItem_ = spawnedObject;
    engine::Transform& placed = spawnedObject->transform();
    // Parenting to the point and zeroing the local position puts the craft exactly on it; the
    // second SetParent then moves it under the registry while keeping that world position.
    placed.SetParent(&transform(), false);
    placed.SetLocalPosition({0, 0, 0});
    DraggablesManager* registry = spawner->scriptDraggablesManager.Get();
    if (registry) placed.SetParent(&registry->transform(), true);
    spawnedObject->object().SetActive(true);
    spawnedObject->SetDraggablesManager(registry);
    spawner->LoadCraftFromInfo(spawnedObject, toolCraftInfo, this);
    currentCraftInfo_ = toolCraftInfo;
    if (toolCraftInfo) toolCraftInfo->isSpawned = true;
}

bool CraftSpawnPoint::RemoveCraftFromPoint(MovableObject& craftToRemove) {
    // Only the craft held here may free the point; a call from another leaves the occupant and its
    // record in place.
    if (spawnedItem_.Get() != &craftToRemove) {
        engine::Log::Error("Trying to remove craft that is not spawned here " + name());
        return false;
    }
    spawnedItem_ = nullptr;
    currentCraftInfo_ = nullptr;
    isEmpty_ = true;
    return true;
}

void CraftSpawnPoint::HoldLoadedCraft(MovableObject& craft, const CraftInfoPtr& record) {
    isEmpty_ = false;
    spawnedItem_ = &craft;
    currentCraftInfo_ = record;
    // This back link is what lets the craft's drag or removal free the point; an object that is
    // not a CraftedObject occupies the point without one.
    if (auto* crafted = dynamic_cast<CraftedObject*>(&craft)) crafted->parentSpawnPoint = this;
}
