// The spawner's row of points: new crafts, and the points taken again at world load.
#include "objects/crafts/ToolCraftSpawner.h"

#include "characters/Tuftkin.h"
#include "core/objects/MovableObject.h"
#include "core/world/DraggablesManager.h"
#include "core/world/SceneArea.h"
#include "core/world/WorldManagerNames.h"
#include "crafting/store/CraftsManager.h"
#include "objects/crafts/CraftSpawnPoint.h"
#include "objects/crafts/CraftedObject.h"
#include "platform/log/Log.h"
#include "platform/scene/Object.h"

namespace {

// Closer than this, a craft stands on the point (0.00001 apart).
constexpr float kSamePlaceSquared = 9.99999944e-11f;

}  // namespace

engine::FieldList<ToolCraftSpawner> ToolCraftSpawner::Fields() {
    // Only the kind comes from the scene; the points and the registry are found when the spawner
    // wakes and is enabled.
    return engine::FieldList<ToolCraftSpawner>().Add("toolName", &ToolCraftSpawner::toolName);
}

void ToolCraftSpawner::Awake() {
    spawnPoints.clear();
    // True takes in points on inactive objects as well, so a hidden point keeps its turn in the
    // row.
    for (CraftSpawnPoint* point : object().GetComponentsInChildren<CraftSpawnPoint>(true)) spawnPoints.emplace_back(point);
}

void ToolCraftSpawner::OnEnable() {
    const SceneArea* area = GetComponentInParent<SceneArea>();
    // Looked up again at each enabling, so the spawner follows the area it is under at that
    // moment.
    scriptDraggablesManager = area ? area->dragablesHolder() : nullptr;
    if (!scriptDraggablesManager) engine::Log::Error("Tool spawner without a registry above it: " + name());
}

std::optional<std::vector<CraftInfoPtr>> ToolCraftSpawner::GetCraftsManager() const {
    const CraftsManager* store = CraftsManager::Instance();
    return store ? store->GetTool(toolName) : std::nullopt;
}

bool ToolCraftSpawner::HasRecordsToPlace() const {
    if (!CraftsManager::Instance()) {
        engine::Log::Error("Missing CraftsManager instance");
        return false;
    }
    // A store without records of this kind gives false with no error, unlike a missing store.
    return GetCraftsManager().has_value();
}

void ToolCraftSpawner::Spawn(MovableObject* spawnedObject, const CraftInfoPtr& toolCraftInfo, bool) {
    // The unnamed last argument is ignored: a call at load time is treated like any other.
    if (!HasRecordsToPlace() || !spawnedObject || !toolCraftInfo) return;
    PlaceAsNewCraft(*spawnedObject, toolCraftInfo);
}

void ToolCraftSpawner::PlaceAsNewCraft(MovableObject& spawnedObject, const CraftInfoPtr& toolCraftInfo) {
    // Must come before the dressing, which writes only the pictures the record names; the rest
    // keep what this call leaves on them.
    if (auto* crafted = dynamic_cast<CraftedObject*>(&spawnedObject)) crafted->LookAsTemplate();
    if (CraftSpawnPoint* point = FirstEmptyPoint()) {
        point->SpawnAtPoint(&spawnedObject, toolCraftInfo, false);
        return;
    }
    PlaceAtSpawner(spawnedObject, toolCraftInfo);
}

CraftSpawnPoint* ToolCraftSpawner::FirstEmptyPoint() const {
    // A reference whose point is gone is passed over, not taken as empty.
    for (const engine::Ref<CraftSpawnPoint>& point : spawnPoints)
        if (point && point->isEmpty()) return point.Get();
    return nullptr;
}

// Never left at its pool's holder, out of sight and out of every registry.
void ToolCraftSpawner::PlaceAtSpawner(MovableObject& spawnedObject, const CraftInfoPtr& toolCraftInfo) {
    engine::Log::Warning("Every spawn point of " + engine::EnumString(toolName) +
                         " is taken; the new craft stands at its spawner: " + spawnedObject.name());
    spawnedObject.transform().SetParent(nullptr, false);
    spawnedObject.transform().SetPosition(transform().position());
    // The registry may be null, as OnEnable only logs that. The craft then still gets its position
    // and look.
    if (scriptDraggablesManager) scriptDraggablesManager->BringObjectIn(spawnedObject);
    spawnedObject.SetDraggablesManager(scriptDraggablesManager.Get());
    // A null point takes the same path as world load, so the craft must count as having a place by
    // now. Otherwise the call would go back to PlaceAsNewCraft and, with the row still full,
    // return here.
    LoadCraftFromInfo(&spawnedObject, toolCraftInfo, nullptr);
    if (auto* crafted = dynamic_cast<CraftedObject*>(&spawnedObject)) crafted->ToggleStar(true);
    // Cached after the look and the star are set, so that the stored state follows both.
    spawnedObject.CacheState();
    toolCraftInfo->isSpawned = true;
}

void ToolCraftSpawner::LoadCraftFromInfo(MovableObject* spawnedObject, const CraftInfoPtr& toolCraftInfo,
                                         CraftSpawnPoint* spawnPoint) {
    if (!spawnedObject || !toolCraftInfo) return;
    // A craft whose file held no place for its number is placed as a new one.
    const auto* crafted = dynamic_cast<const CraftedObject*>(spawnedObject);
    // Only a CraftedObject can be sent back as new; another object goes on to be dressed where it
    // stands.
    if (!spawnPoint && crafted && !crafted->HasAPlaceInTheWorld()) {
        PlaceAsNewCraft(*spawnedObject, toolCraftInfo);
        return;
    }
    // Tested before a point is taken, so a lamp or bowl with the wrong number of names does not
    // occupy one.
    if (!RecordFitsKind(*spawnedObject, *toolCraftInfo)) return;
    if (!spawnPoint) TakeLoadedPoint(*spawnedObject, toolCraftInfo);
    // The point is still null here when TakeLoadedPoint found one; HoldLoadedCraft has been given
    // the craft and record by then.
    DressCraft(*spawnedObject, toolCraftInfo, spawnPoint);
}

void ToolCraftSpawner::TakeLoadedPoint(MovableObject& spawnedObject, const CraftInfoPtr& toolCraftInfo) {
    const engine::Vector3 at = spawnedObject.transform().position();
    for (const engine::Ref<CraftSpawnPoint>& point : spawnPoints) {
        if (!point) continue;
        const engine::Vector3 apart = point->transform().position() - at;
        // Squared lengths are compared, which saves a root. A point 0.000005 away gives 2.5e-11
        // and matches; one 0.001 away gives 1e-6 and does not. Depth counts too.
        if (apart.x * apart.x + apart.y * apart.y + apart.z * apart.z >= kSamePlaceSquared) continue;
        // The first match ends the search. With no match the craft simply stands free, without a
        // point.
        point->HoldLoadedCraft(spawnedObject, toolCraftInfo);
        return;
    }
}
