#pragma once
#include <string>

#include "core/save/SaveBehaviour.h"
#include "platform/core/Ref.h"

namespace engine {
class Object;
}

class DraggablesManager;
class Food;
class FoodSpawner;

// One place of a house's food. Its food is named after the spawner's kind and the place
// ("pizzas" and the place's name), so it keeps its own save file; the place saves whether its
// food has been eaten and not yet refilled.
class FoodSpawnPoint : public SaveBehaviour {
public:
    FoodSpawner* scriptFoodSpawner() const { return scriptFoodSpawner_.Get(); }
    bool isEmpty() const { return isEmpty_; }
    Food* spawnedItem() const { return spawnedItem_.Get(); }

    // A refill: a new food on the place, which caches, and the place caches that it is filled.
    void SpawnAtPoint(engine::Object* spawnedObject);
    // At world load: a food from the pool of that name, restored from its file, or put down new
    // on the place when it has no file or was eaten before the refill.
    void LoadFromPoint(const std::string& foodName);
    // The place's food has been eaten: it goes back to its pool, and the place waits for a refill.
    void RemoveFromPoint();
    void CacheCurrentState() override;

protected:
    void Awake() override;

private:
    // The food's name, and the place's key: the kind followed by the place's name.
    std::string FoodObjectName() const;
    // Named after its place and shown; the place's food from now on.
    void Show(Food& food);
    DraggablesManager* PlaceOnPlace(Food& food);
    void ColliderFollowsDoor(Food& food) const;
    bool WasEatenBeforeRefill() const;

    engine::Ref<FoodSpawner> scriptFoodSpawner_;
    bool isEmpty_ = false;
    engine::Ref<Food> spawnedItem_;
};
