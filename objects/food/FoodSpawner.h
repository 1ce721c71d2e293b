#pragma once
#include <string>
#include <vector>

#include "core/world/WorldManager.h"
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/FieldList.h"

class DraggablesManager;
class FoodSpawnPoint;

namespace engine {
class Renderer;
}

// The ready-made food of a house: a row of places, each with a food of the spawner's kind. Every
// world load puts a food on every place; a place whose food was eaten is refilled from the pool
// as soon as the house is off the screen.
class FoodSpawner : public engine::Component {
public:
    // Set in the scene: the kind (its pool, and the first part of the foods' names) and the layer
    // given to refilled food.
    WorldManager::FoodType foodName = WorldManager::FoodType::pizzas;
    WorldManager::LayerNames spawnLayerName = WorldManager::LayerNames::HouseFront;
    // The registry of the scene area above the spawner.
    engine::Ref<DraggablesManager> scriptDraggablesManager;
    // The places below the spawner, depth first.
    std::vector<engine::Ref<FoodSpawnPoint>> spawnPoints;
    // Some place lost its food since the last refill (or its pool had none to give).
    bool hasFreePoints = false;

    static engine::FieldList<FoodSpawner> Fields();

    WorldManager::FoodType food() const { return foodName; }
    std::string GetLayerName() const;

    // Refills every empty place.
    void Spawn();
    // Every place loads its food.
    void SpawnAtStart();
    void FreeAPoint() { hasFreePoints = true; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    // Once the world has assembled, so each food's load finds its registry, holder and basket.
    void StartOnceWorldAssembled();

    // The picture the spawner stands in (the house's or its table's): refills wait until it is unseen.
    engine::Ref<engine::Renderer> houseRenderer;
    bool hasStarted = false;
};
