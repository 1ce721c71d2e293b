#pragma once
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/math/Vector.h"
#include "platform/render/Sprite.h"

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine

// The part pictures a crafted object takes from a pool of its own (food toppings, flowers,
// leaves), in the record's order, and gives back when it leaves the world.
class PooledParts {
public:
    explicit PooledParts(std::string poolName) : poolName_(std::move(poolName)) {}

    // One pooled picture per sprite, under `parent` at its position (z 0), drawn in order above
    // `firstOrder`. With `isScaleOne` a part has local scale 1; otherwise it keeps its world scale.
    void Make(const std::vector<engine::SpritePtr>& sprites, const std::vector<engine::Vector2>& localPositions,
              engine::Transform& parent, bool isScaleOne, int firstOrder);
    // Every part back to the pool with no delay, once: the list is emptied.
    void ReturnAll();
    const std::vector<engine::Ref<engine::SpriteRenderer>>& parts() const { return parts_; }

private:
    std::string poolName_;
    std::vector<engine::Ref<engine::SpriteRenderer>> parts_;
};
