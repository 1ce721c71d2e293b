#pragma once
#include <compare>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class Engine;
class Object;
class Renderer;

// Where a drawn thing sits from back to front. Draw keys compare level by level: the outermost
// sorting group around the thing first, the thing itself last. At each level the sorting layer
// (the order of the sorting-layer settings file) decides, then the order in the layer, then the
// hierarchy order: a depth-first walk of the loaded scenes in load order, roots and children in
// sibling order, components in the order they were added. A smaller key is drawn earlier (further
// back); the front-most thing has the largest key.
struct DrawLevel {
    int layer = 0;
    int order = 0;
    int hierarchy = 0;
    int component = 0;
    auto operator<=>(const DrawLevel&) const = default;
};

struct DrawKey {
    std::vector<DrawLevel> levels;
    auto operator<=>(const DrawKey& other) const { return levels <=> other.levels; }
    bool operator==(const DrawKey& other) const = default;
};

// The sorting layer's place from the back; a name no layer has counts as "Default".
int SortingLayerPlace(std::string_view layerName);

// The hierarchy order of every loaded object, taken once; make a new one after objects changed.
class DrawOrder {
public:
    explicit DrawOrder(const Engine& engine);

    DrawKey KeyOf(const Renderer& renderer) const;
    // For anything else sorted like a renderer (a world-space canvas): its object, layer, order.
    DrawKey KeyOf(const Object& object, std::string_view layerName, int order, int component) const;
    int HierarchyIndex(const Object& object) const;

private:
    std::unordered_map<const Object*, int> hierarchy_;
};

}  // namespace engine
