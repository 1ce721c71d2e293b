/*
 * Fills a house's food places once the world is assembled, and refills the eaten ones while the
 * house is out of view. The start goes through each point's LoadFromPoint, which can restore saved
 * food, whereas a refill hands a fresh pooled object to SpawnAtPoint. The flag hasFreePoints links
 * the two: LateUpdate does nothing until it is set, and Spawn sets it again if a place stays
 * empty.
 */
#include "objects/food/FoodSpawner.h"

#include "core/save/ObjectPooler.h"
#include "core/world/DraggablesManager.h"
#include "core/world/SceneArea.h"
#include "core/world/WorldManagerNames.h"
#include "objects/food/FoodSpawnPoint.h"
#include "platform/log/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Object.h"

engine::FieldList<FoodSpawner> FoodSpawner::Fields() {
    return engine::FieldList<FoodSpawner>()
        .Add("foodName", &FoodSpawner::foodName)
        .Add("spawnLayerName", &FoodSpawner::spawnLayerName);
}

std::string FoodSpawner::GetLayerName() const { return engine::EnumString(spawnLayerName); }

void FoodSpawner::Awake() {
    spawnPoints.clear();
    for (FoodSpawnPoint* point : object().GetComponentsInChildren<FoodSpawnPoint>(true)) spawnPoints.emplace_back(point);
    if (auto* picture = GetComponentInParent<engine::SpriteRenderer>()) houseRenderer = picture;
    // The world raises this once every part has arrived and the crafts are placed.
    WorldManager::allDataLoaded.Subscribe(this, [this] { StartOnceWorldAssembled(); });
}

// The subscribed function holds this spawner's address, so it must not outlive it.
void FoodSpawner::OnDestroy() { WorldManager::allDataLoaded.Unsubscribe(this); }

void FoodSpawner::StartOnceWorldAssembled() {
    // A repeated event must not load the points a second time over food already standing there.
    if (hasStarted) return;
    hasStarted = true;
    const SceneArea* area = GetComponentInParent<SceneArea>();
    scriptDraggablesManager = area ? area->dragablesHolder() : nullptr;
    if (!scriptDraggablesManager) engine::Log::Error("Food spawner without a registry above it: " + name());
    SpawnAtStart();
}

void FoodSpawner::SpawnAtStart() {
    const std::string pool = engine::EnumString(foodName);
    for (const engine::Ref<FoodSpawnPoint>& point : spawnPoints)
        if (point) point->LoadFromPoint(pool);
}

void FoodSpawner::LateUpdate() {
    // With no picture above the spawner nothing can be in view, so a free place is refilled at the
    // next LateUpdate.
    if (!hasFreePoints || (houseRenderer && houseRenderer->isVisible())) return;
    engine::Log::Info("House is not visible, spawn food in Neriths house");
    Spawn();
}

void FoodSpawner::Spawn() {
    // Lowered before the loop, so that a place left empty can raise it again and the refill is
    // retried in a later frame.
    hasFreePoints = false;
    const std::string pool = engine::EnumString(foodName);
    ObjectPooler* pooler = ObjectPooler::Instance();
    for (const engine::Ref<FoodSpawnPoint>& point : spawnPoints) {
        if (!point || !point->isEmpty()) continue;
        // A null object makes SpawnAtPoint return without changes, which the test below sees as a
        // place still empty.
        point->SpawnAtPoint(pooler ? pooler->GetPooledObject(pool) : nullptr);
        // A pool with nothing to give leaves the place empty for a later refill.
        if (point->isEmpty()) hasFreePoints = true;
    }
}
