/*
 * Borrows pictures from a named pool, hangs them on a crafted object and later hands them back.
 * Make fills the list that ReturnAll empties, so the list holds just the parts in use.
 */
#include "objects/crafts/PooledParts.h"

#include <algorithm>

#include "crafting/store/PooledCopy.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Object.h"

void PooledParts::Make(const std::vector<engine::SpritePtr>& sprites, const std::vector<engine::Vector2>& localPositions,
                       engine::Transform& parent, bool isScaleOne, int firstOrder) {
    parts_.clear();
    // The shorter list decides: five sprites with three positions make three parts.
    const std::size_t count = std::min(sprites.size(), localPositions.size());
    for (std::size_t index = 0; index < count; ++index) {
        // An empty pool has logged why; the part is missing.
        engine::SpriteRenderer* part = TakePooledCopy<engine::SpriteRenderer>(poolName_);
        if (!part) continue;
        parts_.emplace_back(part);
        engine::Transform& placed = part->transform();
        placed.SetParent(&parent, !isScaleOne);
        placed.SetLocalPosition({localPositions[index].x, localPositions[index].y, 0});
        if (isScaleOne) placed.SetLocalScale({1, 1, 1});
        part->sprite = sprites[index];
        // The order follows the record's index, not the number of parts made: with firstOrder 10
        // and the second part missing, the first and third get 11 and 13.
        part->sortingOrder = firstOrder + static_cast<int>(index) + 1;
        part->object().SetActive(true);
    }
}

void PooledParts::ReturnAll() {
    for (const engine::Ref<engine::SpriteRenderer>& part : parts_) {
        if (!part) continue;
        // Hidden at once: the pool takes it back at the next frame.
        part->object().SetActive(false);
        ReturnPooledCopy(part->object());
    }
    // Emptied so that a second call cannot return the same copies twice.
    parts_.clear();
}
