#pragma once
#include <string>
#include <vector>

#include "objects/crafts/CraftedObject.h"
#include "objects/crafts/PooledParts.h"
#include "platform/render/Sprite.h"

class FoodSpawnPoint;

// Food: crafted in the tool workshop (a base with toppings from the pool "FoodPart"), or house
// food that a refill point in a house puts on its place. Brought to a character's own mouth it
// is eaten, and a crafted food leaves the craft store for good; dropped elsewhere on the
// character it is held.
class Food : public CraftedObject {
public:
    // Set in the scene: true on crafted food, false on house food.
    bool isSpawningFromTool = true;
    // House food: its place.
    engine::Ref<FoodSpawnPoint> parentFoodPoint;
    // The layer "Mouth", set when the food starts.
    int mask = 0;

    static engine::FieldList<Food> Fields();

    const std::vector<engine::Ref<engine::SpriteRenderer>>& parts() const { return foodParts.parts(); }

    // The toppings of the record at their places, then the record and the spawn point.
    void SetCraft(const std::vector<engine::SpritePtr>& foodPartSprites, const std::vector<engine::Vector2>& localPositions,
                  CraftInfoPtr newCraft, CraftSpawnPoint* spawnPoint);
    // Dropped on a character: eaten at that character's mouth, otherwise held. A food handed
    // back into the hands it was saved in is held, never eaten.
    bool PlacedOnHotSpot() override;
    // Eaten: crafted food leaves the craft store, house food empties its place.
    virtual void ReturnToStartPosition();
    void RemoveFromTheWorld() override;
    void Initialize() override;

    // A refill: the food remembers its place, the spawner's registry takes it in, its collider
    // follows the house door, it takes the spawner's layer and caches.
    void SpawnInHouse(FoodSpawnPoint& parentPoint, const std::string& layerName);
    void SetParentPoint(FoodSpawnPoint* parentPoint);

protected:
    void LeaveWithOwnParts() override { foodParts.ReturnAll(); }

private:
    bool TouchesMouthOf(const Tuftkin& character);
    bool TakenBy(Tuftkin& character, WorldManager::ObjectInteractionTypes interaction, bool isFoodToMouth);

    PooledParts foodParts{"FoodPart"};
};
