/*
 * Hangs flowers on the plant's body, then finishes the set-up through TakeCraft.
 */
#include "objects/crafts/Plant.h"

#include "platform/render/SpriteRenderer.h"

engine::FieldList<Plant> Plant::Fields() {
    return engine::FieldList<Plant>::Extending(CraftedObject::Fields()).Add("basePlant", &Plant::basePlant);
}

void Plant::AddFlowers(const std::vector<engine::SpritePtr>& flowerSprites,
                       const std::vector<engine::Vector2>& localPositions, CraftInfoPtr newCraft,
                       CraftSpawnPoint* spawnPoint) {
    // Without a basePlant the flowers hang from the plant itself.
    engine::Transform& parent = basePlant ? *basePlant : transform();
    const auto* body = parent.object().GetComponent<engine::SpriteRenderer>();
    // With a body at order 5, three flowers are drawn at 6, 7 and 8; without a renderer on the
    // body they start at 1.
    flowerParts.Make(flowerSprites, localPositions, parent, false, body ? body->sortingOrder : 0);
    TakeCraft(std::move(newCraft), spawnPoint);
}
