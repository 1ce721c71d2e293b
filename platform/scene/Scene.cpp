/*
 * Owns the objects of one scene in a vector sorted by creation order. Adopt and Release hand an
 * object from scene to scene and keep its back pointer in step, while the lookups pass over
 * objects that are being destroyed.
 */
#include "platform/scene/Scene.h"

#include <algorithm>

#include "platform/scene/Object.h"

namespace engine {

// Defined here because destroying the unique_ptrs needs the full Object type, which the header
// only declares.
Scene::~Scene() = default;

std::vector<Object*> Scene::GetRootObjects() const {
    std::vector<Object*> roots;
    for (const auto& o : objects_)
        if (!o->transform().parent() && !o->IsBeingDestroyed()) roots.push_back(o.get());
    return roots;
}

Object* Scene::FindObject(std::string_view objectName) const {
    for (const auto& o : objects_)
        if (o->name() == objectName && !o->IsBeingDestroyed()) return o.get();
    return nullptr;
}

void Scene::Adopt(std::unique_ptr<Object> object) {
    object->scene_ = this;
    // Keep creation order, so update order stays stable when objects move between scenes.
    auto at = std::upper_bound(objects_.begin(), objects_.end(), object->creationOrder(),
                               [](std::uint64_t order, const auto& o) { return order < o->creationOrder(); });
    objects_.insert(at, std::move(object));
}

std::unique_ptr<Object> Scene::Release(Object* object) {
    auto at = std::lower_bound(objects_.begin(), objects_.end(), object->creationOrder(),
                               [](const auto& o, std::uint64_t order) { return o->creationOrder() < order; });
    // The search finds a place by creation order alone, so the pointer is compared too; an object
    // of another scene gives null and nothing changes.
    if (at == objects_.end() || at->get() != object) return nullptr;
    std::unique_ptr<Object> owned = std::move(*at);
    objects_.erase(at);
    owned->scene_ = nullptr;
    return owned;
}

}  // namespace engine
