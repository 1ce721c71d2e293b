#pragma once
#include "core/world/WorldManager.h"
#include "crafting/store/CraftInfo.h"
#include "platform/scene/Component.h"
#include "platform/scene/FieldList.h"

class CraftSpawnPoint;
class MovableObject;

// The spawner of one tool kind: new crafts of the kind appear at its spawn points, and at each
// world load it gives the crafts the craft store placed the look of their records. The craft store
// calls the first spawner of a kind in the world. This base has no spawn points and places
// nothing; spawners with points and the crafted kinds' looks build on it.
class ToolCraftSpawner : public engine::Component {
public:
    // Set in the scene.
    WorldManager::ToolName toolName = WorldManager::ToolName::Plant;

    static engine::FieldList<ToolCraftSpawner> Fields();

    WorldManager::ToolName tool() const { return toolName; }

    // A craft made in play: the object from the kind's pool and the record just added.
    virtual void Spawn(MovableObject* /*spawnedObject*/, const CraftInfoPtr& /*toolCraftInfo*/, bool /*isAtLoadTime*/) {}
    // The record's look on an object; at world load the store gives no spawn point, after the
    // object has read its saved place.
    virtual void LoadCraftFromInfo(MovableObject* /*spawnedObject*/, const CraftInfoPtr& /*toolCraftInfo*/,
                                   CraftSpawnPoint* /*spawnPoint*/) {}
};
