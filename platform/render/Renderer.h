#pragma once
#include <string>

#include "platform/math/Vector.h"
#include "platform/scene/Component.h"

namespace engine {

// An axis-aligned rectangle in world units.
struct Bounds {
    Vector2 min, max;
    bool Contains(Vector2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Bounds& o) const { return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y; }
    Vector2 center() const { return {(min.x + max.x) / 2, (min.y + max.y) / 2}; }
};

// Something drawn in the world, sorted by its sorting layer (by name) and its order in the layer.
class Renderer : public Component {
public:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    // The world rectangle it covers now.
    virtual Bounds bounds() const = 0;
    // Whether its bounds met an enabled camera's view in the last rendered frame.
    bool isVisible() const { return visible_; }
    void SetVisibleInLastFrame(bool visible) { visible_ = visible; }

private:
    bool visible_ = false;
};

}  // namespace engine
