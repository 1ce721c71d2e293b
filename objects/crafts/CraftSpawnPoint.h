#pragma once
#include "crafting/store/CraftInfo.h"
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

class MovableObject;
class ToolCraftSpawner;

// One place in a spawner's row where a new craft of the spawner's kind appears. It stays taken
// until its craft is first dragged away or leaves the world. It saves nothing that is read back:
// at every load it is taken again by the craft that stands on it.
class CraftSpawnPoint : public engine::Component {
public:
    ToolCraftSpawner* scriptToolCraftSpawner() const { return scriptToolCraftSpawner_.Get(); }
    bool isEmpty() const { return isEmpty_; }
    MovableObject* spawnedItem() const { return spawnedItem_.Get(); }
    const CraftInfoPtr& currentCraftInfo() const { return currentCraftInfo_; }

    // A new craft: the object stands at the point, in the spawner's registry, with the record's look.
    void SpawnAtPoint(MovableObject* spawnedObject, const CraftInfoPtr& toolCraftInfo, bool isLoadingTime);
    // True when the point held this craft and is empty now; otherwise an error and false.
    bool RemoveCraftFromPoint(MovableObject& craftToRemove);
    void TogglePointEmpty(bool isPointEmpty) { isEmpty_ = isPointEmpty; }
    // At world load, a craft stands on the point: the point and the craft know each other, so
    // the craft's first drag or its removal frees the point.
    void HoldLoadedCraft(MovableObject& craft, const CraftInfoPtr& record);

protected:
    void Awake() override;

private:
    engine::Ref<ToolCraftSpawner> scriptToolCraftSpawner_;
    bool isEmpty_ = true;
    engine::Ref<MovableObject> spawnedItem_;
    CraftInfoPtr currentCraftInfo_;
};
