#pragma once
#include <vector>

#include "objects/crafts/CraftedObject.h"
#include "objects/crafts/PooledParts.h"
#include "platform/render/Sprite.h"

// A mask made in the mask workshop: a face with leaves from the pool "Leaf". A character who
// takes it squares its scale to the mask's height, and it stays so.
class Mask : public CraftedObject {
public:
    const std::vector<engine::Ref<engine::SpriteRenderer>>& leaves() const { return leafParts.parts(); }

    // The leaves of the record at their places (keeping their world scale), then the record and
    // the spawn point.
    void AddLeaves(const std::vector<engine::SpritePtr>& leafSprites, const std::vector<engine::Vector2>& localPositions,
                   CraftInfoPtr newCraft, CraftSpawnPoint* spawnPoint);
    // Taken by a character: local scale (y, y, 0) from its y scale now.
    void PlaceSpeficObject() override;

protected:
    void LeaveWithOwnParts() override { leafParts.ReturnAll(); }

private:
    PooledParts leafParts{"Leaf"};
};
