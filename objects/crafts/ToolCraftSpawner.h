#pragma once
#include <optional>
#include <vector>

#include "core/world/WorldManager.h"
#include "crafting/store/CraftInfo.h"
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/FieldList.h"

class CraftSpawnPoint;
class DraggablesManager;
class MovableObject;

namespace engine {
class SpriteRenderer;
}

// The spawner of one tool kind, with its row of spawn points: a new craft of the kind appears at
// the first empty point, showing its record's look; at each world load the craft store places
// the kind's crafts where they were saved and asks the spawner only for their look, and a point
// a craft stands on is taken again. The craft store calls the first spawner of a kind in the world.
class ToolCraftSpawner : public engine::Component {
public:
    // Set in the scene.
    WorldManager::ToolName toolName = WorldManager::ToolName::Plant;
    // The registry of the scene area above the spawner, which placed crafts join.
    engine::Ref<DraggablesManager> scriptDraggablesManager;
    // The points below the spawner, depth first; the first empty one takes the next craft.
    std::vector<engine::Ref<CraftSpawnPoint>> spawnPoints;

    static engine::FieldList<ToolCraftSpawner> Fields();

    WorldManager::ToolName tool() const { return toolName; }

    // A craft made in play: the object from the kind's pool goes, with the record it comes with,
    // to the first empty point; with none empty it stands at the spawner, with a warning.
    virtual void Spawn(MovableObject* spawnedObject, const CraftInfoPtr& toolCraftInfo, bool isAtLoadTime);
    // The record's look on the object. At world load (no point) the object has read its saved
    // place: the point it stands on is taken again, and an object whose file held no place for
    // it is placed as a new craft.
    virtual void LoadCraftFromInfo(MovableObject* spawnedObject, const CraftInfoPtr& toolCraftInfo,
                                   CraftSpawnPoint* spawnPoint);
    // The craft store's records of the kind, in list order; none when it has none or there is no store.
    std::optional<std::vector<CraftInfoPtr>> GetCraftsManager() const;

protected:
    void Awake() override;
    void OnEnable() override;
    // False, with the error, when there is no craft store.
    bool HasRecordsToPlace() const;
    void PlaceAsNewCraft(MovableObject& spawnedObject, const CraftInfoPtr& toolCraftInfo);

private:
    CraftSpawnPoint* FirstEmptyPoint() const;
    void PlaceAtSpawner(MovableObject& spawnedObject, const CraftInfoPtr& toolCraftInfo);
    void TakeLoadedPoint(MovableObject& spawnedObject, const CraftInfoPtr& toolCraftInfo);
    // False, with the two errors, when a lamp or a bowl does not have one name per picture.
    bool RecordFitsKind(const MovableObject& spawnedObject, const CraftInfo& record) const;
    // The record's sprites on the pictures by the kind's table, then the kind's own set-up with
    // its pooled parts.
    void DressCraft(MovableObject& spawnedObject, const CraftInfoPtr& record, CraftSpawnPoint* spawnPoint);
};
