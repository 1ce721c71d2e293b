#include "objects/food/FoodSpawnPoint.h"

#include "core/save/ObjectPooler.h"
#include "core/world/DraggablesManager.h"
#include "core/world/House.h"
#include "core/world/WorldManagerNames.h"
#include "crafting/store/PooledCopy.h"
#include "objects/food/Food.h"
#include "objects/food/FoodSpawner.h"
#include "platform/app/Engine.h"
#include "platform/storage/SaveStore.h"

namespace {
constexpr const char* kIsRemoved = "isRemoved";
engine::SaveSettings Device() { return engine::SaveSettings::Device(); }
}  // namespace

void FoodSpawnPoint::Awake() {
    SaveBehaviour::Awake();
    scriptFoodSpawner_ = GetComponentInParent<FoodSpawner>();
}

std::string FoodSpawnPoint::FoodObjectName() const {
    const FoodSpawner* spawner = scriptFoodSpawner_.Get();
    return (spawner ? engine::EnumString(spawner->food()) : std::string()) + name();
}

void FoodSpawnPoint::CacheCurrentState() {
    object().engine().saves().Write(FoodObjectName() + kIsRemoved, isEmpty_, fileName, cacheFile);
}

void FoodSpawnPoint::Show(Food& food) {
    food.object().SetName(FoodObjectName());
    food.object().SetActive(true);
    spawnedItem_ = &food;
}

// On the place, then under the spawner's registry where it stands.
DraggablesManager* FoodSpawnPoint::PlaceOnPlace(Food& food) {
    engine::Transform& placed = food.transform();
    placed.SetParent(&transform(), false);
    placed.SetLocalPosition({0, 0, 0});
    DraggablesManager* registry = scriptFoodSpawner_ ? scriptFoodSpawner_->scriptDraggablesManager.Get() : nullptr;
    if (registry) placed.SetParent(&registry->transform(), true);
    food.SetDraggablesManager(registry);
    return registry;
}

void FoodSpawnPoint::SpawnAtPoint(engine::Object* spawnedObject) {
    Food* food = spawnedObject ? spawnedObject->GetComponent<Food>() : nullptr;
    if (!food || !scriptFoodSpawner_) return;
    Show(*food);
    food->LookAsTemplate();
    PlaceOnPlace(*food);
    food->SpawnInHouse(*this, scriptFoodSpawner_->GetLayerName());
    isEmpty_ = false;
    CacheState();
}

bool FoodSpawnPoint::WasEatenBeforeRefill() const {
    const engine::SaveStore& saves = object().engine().saves();
    const std::string key = FoodObjectName() + kIsRemoved;
    return saves.KeyExists(key, fileName, Device()) && saves.Read(key, fileName, false, Device());
}

void FoodSpawnPoint::LoadFromPoint(const std::string& foodName) {
    isEmpty_ = false;
    Food* food = TakePooledCopy<Food>(foodName);
    if (!food) {
        // Nothing to put down: the place waits for a refill.
        isEmpty_ = true;
        if (scriptFoodSpawner_) scriptFoodSpawner_->FreeAPoint();
        return;
    }
    Show(*food);
    food->SetParentPoint(this);
    engine::SaveStore& saves = object().engine().saves();
    const std::string foodFile = food->name();
    const bool hasFile = saves.FileExists(foodFile, Device());
    if (hasFile && !WasEatenBeforeRefill()) food->LoadSavedState();
    // A saved place that is gone puts it down new too: it never stays at its pool's holder.
    if (!food->HasAPlaceInTheWorld()) {
        if (DraggablesManager* registry = PlaceOnPlace(*food)) registry->BringObjectIn(*food);
        // Eaten before the refill: as a refill does, the eaten food's keys go, so no later read
        // puts the new food back where the old one was eaten, and the place is filled again.
        if (hasFile) {
            saves.Delete(foodFile, Device());
            saves.Delete(foodFile, engine::SaveSettings::Cache());
            CacheState();
        }
    }
    ColliderFollowsDoor(*food);
}

void FoodSpawnPoint::ColliderFollowsDoor(Food& food) const {
    if (!scriptFoodSpawner_ || food.scriptDraggablesManager.Get() != scriptFoodSpawner_->scriptDraggablesManager.Get())
        return;
    const House* house = scriptFoodSpawner_->GetComponentInParent<House>();
    food.EnableCollider(!house || house->isHouseDoorOpen);
}

void FoodSpawnPoint::RemoveFromPoint() {
    isEmpty_ = true;
    CacheState();
    if (Food* food = spawnedItem_.Get()) {
        food->EnableCollider(false);
        ReturnPooledCopy(food->object());
    }
    spawnedItem_ = nullptr;
    if (scriptFoodSpawner_) scriptFoodSpawner_->FreeAPoint();
}
