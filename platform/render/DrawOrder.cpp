/*
 * Builds the keys that sort drawn things from back to front. The constructor numbers the objects
 * of the loaded scenes, and KeyOf combines these numbers with the sorting layers and orders of the
 * thing and of the groups around it. Keys should only be compared when they come from the same
 * DrawOrder, since another one may number the objects differently.
 */
#include "platform/render/DrawOrder.h"

#include <algorithm>

#include "platform/app/Engine.h"
#include "platform/render/Renderer.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SortingLayers.h"

namespace engine {
namespace {
int ComponentIndex(const Component& component) {
    const auto& all = component.object().components();
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i].get() == &component) return static_cast<int>(i);
    return 0;
}

void Walk(const Transform& t, std::unordered_map<const Object*, int>& out) {
    // The current size is the next free number, so a parent comes before its children and a
    // child's whole subtree before the next sibling.
    out.emplace(&t.object(), static_cast<int>(out.size()));
    for (const Transform* child : t.children()) Walk(*child, out);
}
}  // namespace

int SortingLayerPlace(std::string_view layerName) {
    const int place = SortingLayers::IndexOf(layerName);
    return place >= 0 ? place : SortingLayers::IndexOf("Default");
}

DrawOrder::DrawOrder(const Engine& engine) {
    for (Scene* scene : engine.AllScenes())
        for (Object* root : scene->GetRootObjects()) Walk(root->transform(), hierarchy_);
}

int DrawOrder::HierarchyIndex(const Object& object) const {
    const auto it = hierarchy_.find(&object);
    // An object the walk did not meet counts as last, in front of the numbered ones at equal layer
    // and order.
    return it == hierarchy_.end() ? static_cast<int>(hierarchy_.size()) : it->second;
}

DrawKey DrawOrder::KeyOf(const Object& object, std::string_view layerName, int order, int component) const {
    DrawKey key;
    key.levels.push_back({SortingLayerPlace(layerName), order, HierarchyIndex(object), component});
    // The climb starts at the object itself, so an enabled group on the same object encloses it
    // too.
    for (const Transform* t = &object.transform(); t; t = t->parent())
        if (const SortingGroup* group = t->object().GetComponent<SortingGroup>(); group && group->enabled())
            key.levels.push_back({SortingLayerPlace(group->sortingLayerName), group->sortingOrder,
                                  HierarchyIndex(t->object()), -1});
    // Levels were collected from the inside out, but keys compare the outermost group first.
    std::reverse(key.levels.begin(), key.levels.end());
    return key;
}

DrawKey DrawOrder::KeyOf(const Renderer& renderer) const {
    return KeyOf(renderer.object(), renderer.sortingLayerName, renderer.sortingOrder, ComponentIndex(renderer));
}

}  // namespace engine
