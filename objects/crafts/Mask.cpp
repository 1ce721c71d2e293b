/*
 * Hangs leaves on a mask before TakeCraft caches it, numbering their drawing order from the mask's
 * own sprite, or from 0 without one.
 */
#include "objects/crafts/Mask.h"

#include "platform/render/SpriteRenderer.h"

void Mask::AddLeaves(const std::vector<engine::SpritePtr>& leafSprites, const std::vector<engine::Vector2>& localPositions,
                     CraftInfoPtr newCraft, CraftSpawnPoint* spawnPoint) {
    leafParts.Make(leafSprites, localPositions, transform(), false, thisSprite ? thisSprite->sortingOrder : 0);
    TakeCraft(std::move(newCraft), spawnPoint);
}

void Mask::PlaceSpeficObject() {
    // A scale of (2, 1.5, 1) becomes (1.5, 1.5, 0); repeating the call changes nothing.
    const float height = transform().localScale().y;
    transform().SetLocalScale({height, height, 0});
}
