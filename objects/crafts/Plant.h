#pragma once
#include <vector>

#include "objects/crafts/CraftedObject.h"
#include "objects/crafts/PooledParts.h"
#include "platform/render/Sprite.h"

// A crafted plant: a pot and a plant body, with flowers from the pool "Flower" on the body.
class Plant : public CraftedObject {
public:
    // Set in the scene: the body the flowers hang from.
    engine::Ref<engine::Transform> basePlant;

    static engine::FieldList<Plant> Fields();

    const std::vector<engine::Ref<engine::SpriteRenderer>>& flowers() const { return flowerParts.parts(); }

    // The flowers of the record at their places (keeping their world scale), then the record and
    // the spawn point.
    void AddFlowers(const std::vector<engine::SpritePtr>& flowerSprites, const std::vector<engine::Vector2>& localPositions,
                    CraftInfoPtr newCraft, CraftSpawnPoint* spawnPoint);

protected:
    void LeaveWithOwnParts() override { flowerParts.ReturnAll(); }

private:
    PooledParts flowerParts{"Flower"};
};
